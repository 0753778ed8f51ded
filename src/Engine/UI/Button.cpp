/*
 * Turns presses into clicks and into a look, a tint with a scale, that Modify folds into the state
 * handed down to the graphics. Press, release and SetInteractable meet in ChangeState, which keeps
 * the look of that moment as the start of a fade, and CurrentLook works out from the clock how far
 * the fade has come.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/ExpectRect.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace Vesperlock::Engine {

void Button::Describe(Schema<Button>& schema) {
    ExpectRect(schema);
    schema.Field("colors", &Button::_colors);
    schema.Field("pressScale", &Button::_pressScale).Range(0.5, 1.5);
    schema.Field("interactable", &Button::_interactable);
    schema.Field("onClick", &Button::_onClick);
}

void Button::SetInteractable(bool interactable) {
    ChangeState(interactable, _isPressed && interactable);
}

void Button::Click() {
    if (IsRunning() && _interactable) {
        OnClick.Raise();
        std::ranges::for_each(_onClick, &Binding::Invoke);
    }
}

void Button::OnDisable() {
    _isPressed = _mayClick = false;
    // Without a fade start CurrentLook returns its goal at once, so a fade cut off here does not
    // go on later.
    _fadeStart.reset();
}

void Button::OnPress(const PointerEvent& /*event*/) {
    // Kept from the press, so a button enabled between press and release does not click.
    _mayClick = _interactable;
    ChangeState(_interactable, _interactable);
}

void Button::OnRelease(const PointerEvent& /*event*/) {
    ChangeState(_interactable, false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (_mayClick) {
        Click();
    }
}

void Button::Modify(CanvasState& state) const {
    const Look look = CurrentLook();
    state.Tint = state.Tint * look.Tint;
    if (look.Scale != 1) {
        // Moves the centre to the origin, scales and moves back, so the button shrinks in place.
        const Vector3 center = Transform().ToWorld({RectTransform::Of(Owner()).Rect().Center(), 0});
        state.Warp = glm::translate(glm::scale(glm::translate(state.Warp, center), Vector3(look.Scale)), -center);
    }
}

void Button::ChangeState(bool interactable, bool pressed) {
    if (interactable != _interactable || pressed != _isPressed) {
        // Must come before the two flags change, since CurrentLook reads them. A press let go
        // halfway then fades back from the half-pressed look.
        _fadeFrom = CurrentLook();
        _fadeStart = Time::Elapsed();
        _interactable = interactable;
        _isPressed = pressed;
    }
}

Button::Look Button::CurrentLook() const {
    const Look resting{.Tint = _interactable ? _colors.Normal : _colors.Disabled};
    const Look goal = _isPressed ? Look{.Tint = _colors.Pressed, .Scale = _pressScale} : resting;
    // A fade duration of 0 ends here, before the division below.
    if (!_fadeStart || Time::Elapsed() >= *_fadeStart + _colors.FadeDuration) {
        return goal;
    }
    // With a fade of 0.1 s, 0.05 s after a press gives 0.5, and a scale going from 1 to 0.95
    // stands at 0.975.
    const float progress = static_cast<float>(Time::Elapsed() - *_fadeStart) / _colors.FadeDuration;
    return {.Tint = Lerp(_fadeFrom.Tint, goal.Tint, progress), .Scale = Lerp(_fadeFrom.Scale, goal.Scale, progress)};
}

} // namespace Vesperlock::Engine
