/*
 * Keeps the list of fingers that landed off the interface and runs the recognizers on it. Any
 * landing or lift ends all watches, and only a landing starts new ones, so the set of fingers
 * stays the same during a watch. Between those, OnRead tracks once a frame after all touches are
 * in. A recognizer that claims its gesture comes back here to stop its rivals.
 */
#include "Engine/Input/Gestures.h"

#include "Engine/Core/RunState.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/EventSystem.h"

#include <algorithm>

namespace Vesperlock::Engine {

Gestures::Gestures() {
    Input& input = Input::Current();
    input.OnTouch.Add<&Gestures::OnTouch>(this);
    input.OnWheel.Add<&Gestures::OnWheel>(this);
    input.OnRead.Add<&Gestures::OnRead>(this);
}

Gestures& Gestures::Current() {
    return RunState<Gestures>();
}

void Gestures::Add(GestureRecognizer& recognizer) {
    // Also drops handles that have gone empty. Adding a known recognizer again moves it to the end
    // of the order in which recognizers are asked.
    std::erase_if(_recognizers, [&](const auto& known) { return !known || known == &recognizer; });
    _recognizers.emplace_back(&recognizer);
}

void Gestures::Remove(GestureRecognizer& recognizer) {
    // Erased before it is stopped, so a ForEachRecognizer loop already under way passes over it.
    std::erase(_recognizers, &recognizer);
    recognizer.Stop(false);
}

bool Gestures::BelongsToInterface(Vector2 point) const {
    // Looks at every hit, not just the frontmost: a matching component further back also keeps the
    // touch from the gestures.
    for (const InterfaceHit& hit : EventSystem::Current().HitsAt(point)) {
        for (const auto& component : hit.Target->Components()) {
            if (std::ranges::any_of(_interfaceKinds, [&](auto isOfKind) { return isOfKind(*component); })) {
                return true;
            }
        }
    }
    return false;
}

template <class Step>
void Gestures::ForEachRecognizer(Step step) {
    // A copy, since a callback may add and remove recognizers.
    for (const auto& recognizer : std::vector(_recognizers)) {
        // The second test skips a recognizer that an earlier callback in this loop has removed.
        if (recognizer && std::ranges::count(_recognizers, recognizer) != 0) {
            step(*recognizer);
        }
    }
}

void Gestures::OnTouch(const Touch& touch) {
    if (touch.Phase == TouchPhase::Down) {
        if (!BelongsToInterface(touch.Position)) {
            // Runs before the new finger joins the list, so the old watches close on the fingers
            // they began with. A second finger thus ends a pan, and may then start a pinch.
            StopAll(false);
            _fingers.push_back(touch);
            ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.Start(_fingers); });
        }
        return;
    }
    const auto finger = std::ranges::find(_fingers, touch.Finger, &Touch::Finger);
    if (finger == _fingers.end()) {
        return;
    }
    *finger = touch;
    if (touch.Phase != TouchPhase::Move) {
        // A finger that lifts over the interface, such as a dialog that opened while it was down, leaves the scene
        // untouched: what it went down on is not what it lifts from.
        StopAll(touch.Phase == TouchPhase::Up && !BelongsToInterface(touch.Position));
        // Erased only now, because StopAll still tracks the finger at its last position. A finger
        // that remains down starts nothing until another lands.
        _fingers.erase(finger);
    }
}

void Gestures::OnWheel(const WheelTurn& turn) {
    if (_fingers.empty() && !BelongsToInterface(turn.Position)) {
        ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.OnWheel(turn); });
    }
}

void Gestures::OnRead() {
    if (!_fingers.empty()) {
        ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.Track(_fingers, true); });
    }
}

void Gestures::StopAll(bool lifted) {
    // Two passes: every recognizer sees the final positions, and may still claim the touch, before
    // any is stopped.
    ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.Track(_fingers, false); });
    ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.Stop(lifted); });
}

void Gestures::StopRivalsOf(const GestureRecognizer& winner) {
    ForEachRecognizer([&](GestureRecognizer& other) {
        // The winner's companions keep watching; the rest are stopped as cancelled, not lifted.
        if (&other != &winner && std::ranges::count(winner._companions, Handle(&other)) == 0) {
            other.Stop(false);
        }
    });
}

} // namespace Vesperlock::Engine
