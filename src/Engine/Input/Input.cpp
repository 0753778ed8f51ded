/*
 * Buffers raw input between frames and hands it out during the input phase. The push methods only
 * add to _pushed and keep _fingers in step with it; Read then swaps the buffer into _read and
 * raises the touches, then the wheel turns, then OnRead. Back and keystrokes raise nothing: they
 * are polled from _read until the next Read replaces it.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/RunState.h"

#include <algorithm>

namespace Vesperlock::Engine {

Input::Input() {
    Application::Current().On(FramePhase::Input).Add<&Input::Read>(this);
}

Input& Input::Current() {
    return RunState<Input>();
}

void Input::FingerDown(FingerId finger, Vector2 position) {
    FingerCancel(finger); // In case its release was lost.
    _fingers.push_back({.Finger = finger, .Phase = TouchPhase::Down, .Position = position});
    _pushed.Touches.push_back(_fingers.back());
}

void Input::FingerMove(FingerId finger, Vector2 position) {
    Continue(finger, TouchPhase::Move, &position);
}

void Input::FingerUp(FingerId finger, Vector2 position) {
    // Down at (10, 10) and up at (40, 10) reads as Down, Move, Up, so listeners to moves get the
    // last stretch too. Without a change of position the Move is dropped.
    FingerMove(finger, position);
    Continue(finger, TouchPhase::Up, &position);
}

void Input::FingerCancel(FingerId finger) {
    Continue(finger, TouchPhase::Cancel, nullptr);
}

void Input::CancelFingers() {
    // Ends because each cancel erases its finger from the list.
    while (!_fingers.empty()) {
        FingerCancel(_fingers.back().Finger);
    }
}

void Input::TurnWheel(float steps, Vector2 position) {
    _pushed.WheelTurns.push_back({.Steps = steps, .Position = position});
}

void Input::PressBack() {
    _pushed.Back = true;
}

void Input::TypeText(std::string text) {
    _pushed.Keystrokes.push_back({.What = Keystroke::Kind::Text, .Text = std::move(text)});
}

void Input::PressBackspace() {
    _pushed.Keystrokes.push_back({.What = Keystroke::Kind::Backspace, .Text = {}});
}

void Input::PressEnter() {
    _pushed.Keystrokes.push_back({.What = Keystroke::Kind::Enter, .Text = {}});
}

void Input::Continue(FingerId finger, TouchPhase phase, const Vector2* position) {
    const auto latest = std::ranges::find(_fingers, finger, &Touch::Finger);
    // A finger that is not down has no touch to continue, and a move to the same place says
    // nothing new. A Move must come with a position; only a cancel passes null and keeps the last
    // one.
    if (latest == _fingers.end() || (phase == TouchPhase::Move && *position == latest->Position)) {
        return;
    }
    latest->Phase = phase;
    if (position != nullptr) {
        latest->Position = *position;
    }
    // Copied to the queue before the finger is erased, which invalidates the iterator.
    _pushed.Touches.push_back(*latest);
    if (phase != TouchPhase::Move) {
        _fingers.erase(latest);
    }
}

void Input::Read() {
    // The buffer is emptied before the callbacks, so whatever they push waits for the next frame
    // instead of growing the list being walked.
    _read = std::exchange(_pushed, {});
    for (const Touch& touch : _read.Touches) {
        Guard(this, [&] { OnTouch.Raise(touch); });
    }
    for (const WheelTurn& turn : _read.WheelTurns) {
        Guard(this, [&] { OnWheel.Raise(turn); });
    }
    OnRead.Raise();
}

} // namespace Vesperlock::Engine
