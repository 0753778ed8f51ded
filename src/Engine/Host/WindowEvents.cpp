/*
 * Translates SDL events into calls on Input and Application. Deliver picks a handler by event
 * type; touches and the mouse are both brought to screen points by the WindowLayout and meet in
 * DeliverTouch, so Input sees a single kind of finger. Keys, text and the wheel go to Input
 * without that step, while minimizing, restoring and quitting reach Application.
 */
#include "Engine/Host/WindowEvents.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/WindowLayout.h"
#include "Engine/Input/Input.h"

#include <SDL.h>

#include <limits>

namespace Vesperlock::Engine {
namespace {

// Shares the id space of the touch fingers; the lowest value of the type keeps the mouse away from
// the small ids that devices usually count with.
constexpr FingerId MouseFinger = std::numeric_limits<FingerId>::min();

void DeliverTouch(FingerId finger, TouchPhase phase, Vector2 point, const WindowLayout& layout) {
    Input& input = Input::Current();
    if (phase == TouchPhase::Move) {
        input.FingerMove(finger, point);
    } else if (phase == TouchPhase::Up) {
        // Moves and lifts pass even when the point is on a bar, so a finger that slides off the
        // screen still ends its touch. Only a landing has to be on the screen; Input then drops
        // the later events of a finger that was refused, and likewise the motion of a mouse with
        // no button down.
        input.FingerUp(finger, point);
    } else if (layout.IsOnScreen(point)) {
        input.FingerDown(finger, point);
    }
}

void DeliverFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase, const WindowLayout& layout) {
    // A touchpad reports fingers too, but those move the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
        DeliverTouch(finger.fingerId, phase, layout.FromShare({finger.x, finger.y}), layout);
    }
}

void DeliverButton(const SDL_MouseButtonEvent& button, const WindowLayout& layout) {
    if (button.button == SDL_BUTTON_LEFT) {
        DeliverTouch(MouseFinger, button.state == SDL_PRESSED ? TouchPhase::Down : TouchPhase::Up,
                     layout.FromUnits({button.x, button.y}), layout);
    }
}

void DeliverKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    // Backspace honours key repeat, so holding it goes on deleting; back and enter count once per
    // press.
    if (code == SDLK_BACKSPACE) {
        Input::Current().PressBackspace();
    } else if (key.repeat == 0 && (code == SDLK_ESCAPE || code == SDLK_AC_BACK)) {
        Input::Current().PressBack();
    } else if (key.repeat == 0 && (code == SDLK_RETURN || code == SDLK_KP_ENTER)) {
        Input::Current().PressEnter();
    }
}

void SetInBackground(bool isInBackground) {
    if (isInBackground) {
        // The cancels are queued in Input and reach the listeners at its next Read.
        Input::Current().CancelFingers();
    }
    Application::Current().SetPaused(isInBackground);
}

void DeliverWindowChange(int change) {
    // Losing the focus ends the touches but does not pause, since the window may still be in view.
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) {
        Input::Current().CancelFingers();
    } else if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) {
        // Minimizing and hiding may both arrive for one change, so SetInBackground can run twice
        // with the same value; the second time there are no fingers left to cancel.
        SetInBackground(true);
    } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
               change == SDL_WINDOWEVENT_SHOWN) {
        SetInBackground(false);
    }
}

} // namespace

void Deliver(const SDL_Event& event, const WindowLayout& layout) {
    // SDL_Event is a union: each case may read only the member that belongs to its type.
    switch (event.type) {
    case SDL_FINGERDOWN:
        return DeliverFinger(event.tfinger, TouchPhase::Down, layout);
    case SDL_FINGERMOTION:
        return DeliverFinger(event.tfinger, TouchPhase::Move, layout);
    case SDL_FINGERUP:
        return DeliverFinger(event.tfinger, TouchPhase::Up, layout);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return DeliverButton(event.button, layout);
    case SDL_MOUSEMOTION:
        return DeliverTouch(MouseFinger, TouchPhase::Move, layout.FromUnits({event.motion.x, event.motion.y}), layout);
    case SDL_MOUSEWHEEL:
        return Input::Current().TurnWheel(event.wheel.preciseY,
                                          layout.FromUnits({event.wheel.mouseX, event.wheel.mouseY}));
    case SDL_KEYDOWN:
        return DeliverKey(event.key);
    case SDL_TEXTINPUT:
        return Input::Current().TypeText(event.text.text);
    case SDL_WINDOWEVENT:
        return DeliverWindowChange(event.window.event);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        return SetInBackground(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return Application::Current().Quit();
    default:
        return;
    }
}

} // namespace Vesperlock::Engine
