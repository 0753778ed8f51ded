/*
 * Lays animation poses over an object's own values without losing them. Animate looks up how a
 * channel is read and written, and keeps that access with the value found as its rest. Show then
 * combines each rest with the pose and writes the result, so a channel that was not passed to
 * Animate first is left alone. Has makes the same lookup but binds nothing.
 */
#include "Engine/Animation/AnimatedObject.h"

#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/SceneLabel.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

using Access = AnimatedObject::Access;

/// `part` picks one number out of a vector or a colour.
template <class Target, class Get, class Set, class Part>
Access PartOf(Target& target, Get get, Set set, Part part) {
    // The target is held by reference, so it must outlive the access. std::invoke lets callers
    // pass member functions or, as ScaleOf does, a lambda.
    return {[&target, get, part] { return std::invoke(get, target).*part; },
            [&target, get, set, part](float number) {
                // Reads the whole value afresh so that the other parts survive: setting x to 4 in
                // (3, 5) writes (4, 5).
                auto whole = std::invoke(get, target);
                whole.*part = number;
                std::invoke(set, target, whole);
            }};
}

Access PositionOf(Transform& transform, bool isX) {
    // A rectangle's local position also moves with its parent's size, which is not a change of its rest.
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        return PartOf(*rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                      isX ? &Vector2::x : &Vector2::y);
    }
    return PartOf(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, isX ? &Vector3::x : &Vector3::y);
}

Access ScaleOf(Transform& transform, float Vector3::* part) {
    return PartOf(
        transform, &Transform::LocalScale, [](Transform& target, Vector3 scale) { target.SetLocalScale(scale); }, part);
}

/// Of the first of these kinds that the object has.
template <class Painted, class... Others>
std::optional<Access> ColorOf(const SceneObject& object, float Color::* part) {
    if (auto* painted = object.FindComponent<Painted>()) {
        return PartOf(*painted, &Painted::Color, &Painted::SetColor, part);
    }
    // Tries the next kind; the recursion ends when none is left, and the result is then empty.
    if constexpr (sizeof...(Others) > 0) {
        return ColorOf<Others...>(object, part);
    }
    return std::nullopt;
}

std::optional<Access> TintOf(const SceneObject& object, float Color::* part) {
    // The order decides which component is coloured when an object has several of these.
    return ColorOf<SpriteRenderer, Graphic, SceneLabel, SkeletonRenderer>(object, part);
}

std::optional<Access> AlphaOf(const SceneObject& object) {
    // A canvas group takes precedence over the object's own colour for alpha.
    if (auto* group = object.FindComponent<CanvasGroup>()) {
        return Access{[group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }};
    }
    return TintOf(object, &Color::A);
}

std::optional<Access> FindAccess(SceneObject& object, Channel channel) {
    Transform& transform = object.Transform();
    switch (channel) {
    case Channel::X:
    case Channel::Y:
        return PositionOf(transform, channel == Channel::X);
    case Channel::Rotation:
        return PartOf(transform, &Transform::LocalAngles, &Transform::SetLocalAngles, &Vector3::z);
    case Channel::ScaleX:
        return ScaleOf(transform, &Vector3::x);
    case Channel::ScaleY:
        return ScaleOf(transform, &Vector3::y);
    case Channel::Red:
        return TintOf(object, &Color::R);
    case Channel::Green:
        return TintOf(object, &Color::G);
    case Channel::Blue:
        return TintOf(object, &Color::B);
    case Channel::Alpha:
        return AlphaOf(object);
    case Channel::Active:
        // A switch stored as a number: on reads as 1, and any value but 0 switches on.
        return Access{[&object] { return object.IsSwitchedOn() ? 1.0f : 0.0f; },
                      [&object](float active) { object.SetActive(active != 0); }};
    }
    return std::nullopt;
}

float Combine(float rest, const Pose& pose, Channel channel) {
    if (channel == Channel::Active) {
        return pose.IsActive(rest != 0) ? 1 : 0;
    }
    // Offsets are added and factors multiplied: a rest x of 10 with a pose of 5 gives 15, a rest
    // scale of 2 with 0.5 gives 1. The comparison needs X, Y and Rotation to be declared ahead of
    // the scales and colours.
    return channel <= Channel::Rotation ? rest + pose[channel] : rest * pose[channel];
}

} // namespace

AnimatedObject::AnimatedObject(SceneObject& object) : _object(&object) {}

bool AnimatedObject::Has(Channel channel) const {
    return FindAccess(*_object, channel).has_value();
}

void AnimatedObject::Animate(Channel channel) {
    // One binding per channel; a second would take the already animated value for its rest.
    if (std::ranges::find(_bindings, channel, &Binding::Channel) != _bindings.end()) {
        return;
    }
    if (auto access = FindAccess(*_object, channel)) {
        const float rest = access->Get();
        // Shown starts equal to the rest, so the first Show does not mistake an untouched value
        // for a change.
        _bindings.push_back({.Channel = channel, .Value = std::move(*access), .Rest = rest, .Shown = rest});
    }
}

void AnimatedObject::Show(const Pose& pose) {
    // The bindings refer to the object and its components, so none may be used once the object is
    // gone.
    if (!_object) {
        return;
    }
    for (Binding& binding : _bindings) {
        const float found = binding.Value.Get();
        // A value other than the last one shown was set from elsewhere and becomes the new rest.
        // With rest 10 and offset 5 the object shows 15; if other code then sets 40, the next Show
        // gives 45.
        if (found != binding.Shown) {
            binding.Rest = found;
        }
        binding.Shown = Combine(binding.Rest, pose, binding.Channel);
        // Skips the setter when the value is already in place.
        if (binding.Shown != found) {
            binding.Value.Set(binding.Shown);
        }
    }
}

} // namespace Vesperlock::Engine
