/*
 * Opens holes in the tutorial's shade from a fixed pool of renderers, where a disabled renderer is
 * a free one. Each point shown takes a free renderer, shrinks it onto the target and pauses the
 * session; hiding frees them all and resumes it. `_hasVisiblePoints` ties the two together, so
 * that a hide with nothing shown leaves the session alone.
 */
#include "General/Presenters/Tutorials/TutorialMaskPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters {

void TutorialMaskPresenter::Describe(Engine::Schema<TutorialMaskPresenter>& schema) {
    schema.Field("pointsRenderers", &TutorialMaskPresenter::_pointsRenderers);
}

void TutorialMaskPresenter::OnEnable() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<&TutorialMaskPresenter::OnShowMaskPoint>(this);
    signals.AddListener<TutorialHideSignal, &TutorialMaskPresenter::OnHide>(this);
}

void TutorialMaskPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

bool TutorialMaskPresenter::HasOpenHole() const {
    return std::ranges::any_of(_pointsRenderers, [](const auto& renderer) {
        // An enabled renderer without width or height doesn't count, as no touch could pass
        // through it.
        const Engine::Rect bounds = renderer->Bounds();
        return renderer->IsEnabled() && bounds.Size.x > 0 && bounds.Size.y > 0;
    });
}

void TutorialMaskPresenter::OnShowMaskPoint(const TutorialShowMaskPointSignal& signal) {
    const auto free =
        std::ranges::find_if(_pointsRenderers, [](const auto& renderer) { return !renderer->IsEnabled(); });
    // With no renderers to use and none in use, there is nothing to show, so the game isn't paused
    // either.
    if (free == _pointsRenderers.end() && !_hasVisiblePoints) {
        return;
    }
    GameSessionData& session = GameSessionData::Current();
    if (free != _pointsRenderers.end()) {
        // Each hole has its own key, so one that finishes doesn't release another's lock: the
        // third renderer, at index 2, uses 1002.
        const int inputLock = HoleInputLockKey + static_cast<int>(free - _pointsRenderers.begin());
        session.LockInput(inputLock);
        Engine::SpriteRenderer& hole = **free;
        hole.SetEnabled(true);
        hole.Transform().SetPosition(signal.Position);
        // Starts far larger than its target, so that the hole is seen closing in on it.
        hole.Transform().SetLocalScale(HoleStartScale);
        // The lock's number is captured by value, as the local is gone by the time the tween
        // completes.
        Tweens::Scale(hole.Transform(), signal.Scale, HoleScaleDuration).OnComplete(this, [inputLock] {
            GameSessionData::Current().UnlockInput(inputLock);
        });
        _hasVisiblePoints = true;
    }
    // Reached even when the pool is used up, as long as holes are showing: the extra point gets no
    // hole, but the pause still stands.
    session.Pause(Hash());
    session.IsTutorialMaskVisible = true;
}

void TutorialMaskPresenter::OnHide() {
    // Hide signals also come when no hole is showing; without this test they would resume a
    // session that this mask hadn't paused.
    if (!_hasVisiblePoints) {
        return;
    }
    for (const auto& renderer : _pointsRenderers) {
        renderer->SetEnabled(false);
    }
    _hasVisiblePoints = false;
    GameSessionData& session = GameSessionData::Current();
    session.Resume(Hash());
    session.IsTutorialMaskVisible = false;
}

} // namespace Vesperlock::inline General::inline Presenters
