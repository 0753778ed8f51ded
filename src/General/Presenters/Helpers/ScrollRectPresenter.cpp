/*
 * Plays a short run of a scroll view from bottom to top. Prepare holds the view at 0 until the
 * wait is over, Scroll moves it up a little each frame, and Idle leaves it alone. OnEnable starts
 * the sequence again from Prepare.
 */
#include "General/Presenters/Helpers/ScrollRectPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/ScrollView.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI {

void ScrollRectPresenter::Describe(Engine::Schema<ScrollRectPresenter>& schema) {
    schema.Field("awaitDuration", &ScrollRectPresenter::_awaitDuration).AtLeast(0);
    schema.Field("scrollSpeed", &ScrollRectPresenter::_scrollSpeed).AtLeast(0);
}

void ScrollRectPresenter::OnWake() {
    _scrollRect = &Owner().GetComponent<Engine::ScrollView>();
}

void ScrollRectPresenter::OnEnable() {
    _state = State::Prepare;
    _awaitTimer = 0;
}

void ScrollRectPresenter::OnLateUpdate() {
    if (_state == State::Prepare) {
        // Set on every frame of the wait, so that a move made in between does not last.
        ScrollTo(0);
        _awaitTimer += Engine::Time::Delta();
        if (_awaitTimer >= _awaitDuration) {
            _state = State::Scroll;
        }
    } else if (_state == State::Scroll) {
        // Speed counts in whole lengths: at 3, a frame of 0.1 s adds 0.3, however long the content
        // is.
        const float position = _scrollRect->NormalizedPosition().y + _scrollSpeed * Engine::Time::Delta();
        ScrollTo(std::clamp(position, 0.0f, 1.0f));
        // Tests the value before clamping: a step from 0.9 to 1.2 is shown at 1 and ends the run.
        if (position >= 1) {
            _state = State::Idle;
        }
    }
}

void ScrollRectPresenter::ScrollTo(float position) const {
    _scrollRect->SetNormalizedPosition({_scrollRect->NormalizedPosition().x, position});
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
