/*
 * Makes the tweens and hands them to the run's player. A factory supplies a way to read a start
 * value and to write a progress, and Custom wraps the two in a ValueNode. Plain changes of a
 * transform share Change, which works on any getter and setter pair; punches and shakes share
 * Swing, which walks a table of offsets worked out when the tween is made.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/RunState.h"
#include "Engine/Tween/SequenceNode.h"
#include "Engine/Tween/TweenPlayer.h"

#include <algorithm>

namespace Vesperlock::Engine::Tweens {
namespace {

// Calls the start function at the first Show, thus after any delay, and keeps the setter it
// returns. Later loops therefore begin from the same start value.
class ValueNode final : public TweenNode {
public:
    ValueNode(const Object& target, float duration, std::function<Setter()> start, int legs)
        : TweenNode(target), _start(std::move(start)), _duration(std::max(duration, 0.0f)),
          _legs(static_cast<float>(legs)) {}

private:
    // Never negative. At zero, Play passes only End, so Show does not divide by it.
    double Duration() const override { return _duration; }

    void Show(double time) override {
        if (!_set) {
            _set = _start();
        }
        // At 0.6 of the duration with 4 legs this is 2.4: two legs are done, the ease shapes the
        // remaining 0.4, and the division brings the sum back to 0 to 1. At End the fraction is 0
        // and the progress exactly 1.
        const float along = time == End ? _legs : static_cast<float>(time / _duration) * _legs;
        const float leg = std::floor(along);
        _set((leg + Evaluate(Settings.Ease, along - leg)) / _legs);
    }

    std::function<Setter()> _start;
    Setter _set;
    float _duration;
    float _legs;
};

/// One of a transform's vectors.
struct Property {
    Vector3 (Transform::*Get)() const;
    void (Transform::*Set)(Vector3);
};

constexpr Property Position{&Transform::Position, &Transform::SetPosition};
constexpr Property LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Property LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Property LocalAngles{&Transform::LocalAngles, &Transform::SetLocalAngles};

// The target is held by reference. The node calls these functions only while it is active, which
// requires that the target still exists.
Tween Change(Transform& target, Property property, Vector3 end, float duration) {
    return To(
        target, [=, &target] { return (target.*property.Get)(); },
        [=, &target](Vector3 value) { (target.*property.Set)(value); }, end, duration);
}

/// Goes through offsets from the start value and ends on it. `offsetAt` gets a swing's number and its strength.
template <class OffsetAt>
Tween Swing(Transform& target, Property property, float duration, int vibrato, OffsetAt offsetAt) {
    // Ten swings per second over 0.55 seconds give 5 legs. Two is the least that can go out and
    // come back.
    const int legs = std::clamp(RoundToInt(std::floor(static_cast<float>(vibrato) * duration)), 2, 1000);
    // One more offset than legs, as each leg runs between two of them. The first and last stay
    // zero, so the motion leaves from the rest value and returns to it.
    std::vector<Vector3> offsets(static_cast<size_t>(legs) + 1, Vector3(0));
    // Fills the inner offsets. With 5 legs the strengths are 1, 0.8, 0.6 and 0.4.
    for (int swing = 0; swing < legs - 1; ++swing) {
        offsets[static_cast<size_t>(swing) + 1] =
            offsetAt(swing, 1 - static_cast<float>(swing) / static_cast<float>(legs));
    }
    const auto start = [=, &target]() -> Setter {
        // The rest value is read here, when the tween starts, and not when it is made. A second
        // swing started during the first takes the displaced value for its rest.
        return [=, &target, rest = (target.*property.Get)()](float progress) {
            const float along = progress * static_cast<float>(legs);
            // At progress 1 the whole part equals the number of legs, one too many for an index.
            // Clamped to the last leg, the fraction becomes 1 and lands on the closing zero.
            const auto leg = static_cast<size_t>(std::clamp(static_cast<int>(along), 0, legs - 1));
            (target.*property.Set)(rest + Lerp(offsets[leg], offsets[leg + 1], along - static_cast<float>(leg)));
        };
    };
    // Passing the legs on lets the ease shape each swing by itself instead of the whole run.
    return Custom(target, duration, start, legs);
}

Tween Punch(Transform& target, Property property, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Swing(target, property, duration, vibrato, [=](int swing, float strength) {
        // Even swings go along the punch and odd ones against it. With 5 legs and an elasticity of
        // 0.5 the factors are 1, -0.4, 0.6 and -0.2; with 0 the odd swings stop at rest.
        return punch * (swing % 2 == 0 ? strength : -strength * std::clamp(elasticity, 0.0f, 1.0f));
    });
}

} // namespace

// The player owns the node from here on and the caller gets a handle. Delay, ease and callbacks
// can still be set, as nothing plays before the player's next step.
Tween Custom(const Object& target, float duration, std::function<Setter()> start, int legs) {
    return Tween(RunState<TweenPlayer>().Add(std::make_unique<ValueNode>(target, duration, std::move(start), legs)));
}

// The owner must not be null. It serves as subject and target, so the sequence ends with it even
// if it holds only callbacks.
Engine::Sequence Sequence(const Object* owner) {
    return Engine::Sequence(RunState<TweenPlayer>().Add(std::make_unique<SequenceNode>(*owner)));
}

Tween Move(Transform& target, Vector3 end, float duration) {
    return Change(target, Position, end, duration);
}

Tween LocalMove(Transform& target, Vector3 end, float duration) {
    return Change(target, LocalPosition, end, duration);
}

// Goes to `To` directly, because `Property` covers only the three-part vectors of a transform.
Tween AnchoredMove(RectTransform& target, Vector2 end, float duration) {
    return To(
        target, [&target] { return target.AnchoredPosition(); },
        [&target](Vector2 position) { target.SetAnchoredPosition(position); }, end, duration);
}

Tween Resize(RectTransform& target, Vector2 sizeDelta, float duration) {
    return To(
        target, [&target] { return target.SizeDelta(); }, [&target](Vector2 size) { target.SetSizeDelta(size); },
        sizeDelta, duration);
}

Tween Scale(Transform& target, Vector3 end, float duration) {
    return Change(target, LocalScale, end, duration);
}

Tween Scale(Transform& target, float end, float duration) {
    return Scale(target, Vector3(end), duration);
}

Tween Rotate(Transform& target, Vector3 degrees, float duration) {
    return Change(target, LocalAngles, degrees, duration);
}

Tween PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, LocalPosition, punch, duration, vibrato, elasticity);
}

Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, LocalScale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, LocalAngles, punch, duration, vibrato, elasticity);
}

Tween ShakePosition(Transform& target, float duration, float strength, int vibrato, float randomness) {
    // A random first direction, drawn when the tween is made; later loops repeat the same jolts.
    float angle = Random::Cosmetic().Range(0.0f, 360.0f);
    // Swing calls this for all its offsets before it returns, so the angle can be captured by
    // reference and carried from one jolt to the next.
    return Swing(target, LocalPosition, duration, vibrato, [&](int /*swing*/, float fade) {
        // From 30 degrees with a randomness of 90, the next jolt points somewhere between 120 and
        // 300. With 0 the jolts stay on one line.
        angle += 180 + Random::Cosmetic().Range(-randomness, randomness);
        return Vector3(Rotated({strength * fade, 0}, angle), 0);
    });
}

void Kill(const Object& target) {
    RunState<TweenPlayer>().Kill(target);
}

void Complete(const Object& target) {
    RunState<TweenPlayer>().Complete(target);
}

} // namespace Vesperlock::Engine::Tweens
