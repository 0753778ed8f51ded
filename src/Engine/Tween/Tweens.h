#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Tween/Tween.h"

namespace Vesperlock::Engine {

class RectTransform;
class Transform;

/// Makes tweens. One plays by itself from the next tween phase on, reads its start value when it starts, runs while
/// its target is inactive, and dies with its target. Durations are in seconds; the default ease is `OutQuad`.
namespace Tweens {

/// Shows a progress from 0 to 1.
using Setter = std::function<void(float)>;

/// The general form: `start` is called when the tween starts, and returns what each step calls.
/// With several legs the ease shapes each of them in turn.
Tween Custom(const Object& target, float duration, std::function<Setter()> start, int legs = 1);

/// Moves a number, vector or colour from what `get` answers at the start to `end`.
template <class Value, class Get, class Set>
Tween To(const Object& target, Get get, Set set, Value end, float duration) {
    return Custom(target, duration, [=]() -> Setter {
        return [set, end, begin = Value(get())](float progress) { set(Lerp(begin, end, progress)); };
    });
}

/// Moves a field of `owner`.
template <class Value>
Tween To(const Object& owner, Value& field, std::type_identity_t<Value> end, float duration) {
    return To(owner, [&field] { return field; }, [&field](Value value) { field = value; }, end, duration);
}

Engine::Sequence Sequence(const Object* owner);

Tween Move(Transform& target, Vector3 end, float duration);
Tween LocalMove(Transform& target, Vector3 end, float duration);
Tween AnchoredMove(RectTransform& target, Vector2 end, float duration);
Tween Resize(RectTransform& target, Vector2 sizeDelta, float duration);
Tween Scale(Transform& target, Vector3 end, float duration);
Tween Scale(Transform& target, float end, float duration);
/// To local angles, as they are given: from 0 to 720 are two full turns.
Tween Rotate(Transform& target, Vector3 degrees, float duration);

/// Out by `punch` and back. `vibrato` is the swings per second; `elasticity`, from 0 to 1, how far they swing past.
Tween PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Fading jolts in the plane of the screen, each opposite to the last within `randomness` degrees.
Tween ShakePosition(Transform& target, float duration, float strength, int vibrato = 10, float randomness = 90);

/// For anything with `Color()` and `SetColor()`.
template <class Graphic>
Tween Tint(Graphic& target, Color end, float duration) {
    return To(
        target, [&target] { return target.Color(); }, [&target](Color color) { target.SetColor(color); }, end,
        duration);
}

/// For anything with `Alpha()` and `SetAlpha()`.
template <class Graphic>
Tween Fade(Graphic& target, float end, float duration) {
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, end,
        duration);
}

/// For anything with `FillAmount()` and `SetFillAmount()`.
template <class Graphic>
Tween Fill(Graphic& target, float end, float duration) {
    return To(
        target, [&target] { return target.FillAmount(); }, [&target](float amount) { target.SetFillAmount(amount); },
        end, duration);
}

/// Stops the tweens of a target where they are, also those inside sequences.
void Kill(const Object& target);
/// Takes the tweens of a target to their ends, with their callbacks.
void Complete(const Object& target);

} // namespace Tweens
} // namespace Vesperlock::Engine

namespace Vesperlock {
namespace Tweens = Engine::Tweens;
}
