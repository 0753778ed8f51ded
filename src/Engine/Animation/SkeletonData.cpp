/*
 * Describes how a skeleton is read, checks that its parts refer to each other correctly, and looks
 * parts up by name. The lookups are linear and return the first match. The pointers they return
 * lead into the skeleton's own vectors, so they last no longer than it does. SkeletonRenderer
 * builds its joints and parts from the results and counts on the order of bones that the check
 * enforces.
 */
#include "Engine/Animation/SkeletonData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

template <class T>
const T* FindNamed(const std::vector<Named<T>>& values, std::string_view name) {
    const auto found = std::ranges::find(values, name, &Named<T>::Name);
    return found != values.end() ? &found->Value : nullptr;
}

} // namespace

void SkeletonData::Bone::Describe(Schema<Bone>& schema) {
    schema.Field("parent", &Bone::Parent);
    schema.Field("position", &Bone::Position);
    schema.Field("rotation", &Bone::Rotation);
    schema.Field("scale", &Bone::Scale);
}

void SkeletonData::Look::Describe(Schema<Look>& schema) {
    // A look in a skin may leave the sprite out to change just the colour;
    // SkeletonRenderer::SetSkin then keeps the slot's sprite.
    schema.Field("sprite", &Look::Sprite).Optional();
    schema.Field("color", &Look::Tint);
}

void SkeletonData::Slot::Describe(Schema<Slot>& schema) {
    schema.Base<Look>();
    schema.Field("bone", &Slot::Bone);
    schema.Field("active", &Slot::IsActive);
}

void SkeletonData::Skin::Describe(Schema<Skin>& schema) {
    schema.Field("color", &Skin::Tint);
    schema.Field("slots", &Skin::Slots);
}

void SkeletonData::Describe(Schema<SkeletonData>& schema) {
    schema.Field("bones", &SkeletonData::_bones);
    schema.Field("slots", &SkeletonData::_slots);
    schema.Field("skins", &SkeletonData::_skins);
    schema.Field("animations", &SkeletonData::_animations);
    schema.Expect("skins that name only the skeleton's own slots", &SkeletonData::NamesOnlyItsOwnParts);
}

// Gives a position rather than a pointer, because SkeletonRenderer derives the number of a joint
// from it.
std::optional<size_t> SkeletonData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(_bones, name, &Named<Bone>::Name);
    return found != _bones.end() ? std::optional<size_t>(found - _bones.begin()) : std::nullopt;
}

const SkeletonData::Skin* SkeletonData::FindSkin(std::string_view name) const {
    if (!name.empty() && name != "default") {
        return FindNamed(_skins, name);
    }
    // A listed "default" skin takes precedence over the plain one. This path never returns null,
    // whereas any other unknown name does.
    const Skin* authored = FindNamed(_skins, "default");
    return authored != nullptr ? authored : &_plainSkin;
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    return FindNamed(_animations, name);
}

// A name that knows its own line reports itself, which says more than the expectation as a whole.
bool SkeletonData::NamesOnlyItsOwnParts() const {
    for (size_t i = 0; i < _bones.size(); ++i) {
        // An unknown parent counts as i, so one comparison catches a parent that is missing,
        // listed later or the bone itself. For a bone at 1 whose parent is at 0, 0 >= 1 is false
        // and it passes. SkeletonRenderer::PlaceJoints needs this order to get by with one pass.
        if (const Node& parent = _bones[i].Value.Parent; !parent.IsNull() && FindBone(parent.Text()).value_or(i) >= i) {
            parent.Expected("a bone listed before this one");
        }
    }
    for (const auto& [name, slot] : _slots) {
        // A slot without a bone is fine, as it goes by its own name, whether or not a bone has it.
        if (!slot.Bone.IsNull() && !FindBone(slot.Bone.Text())) {
            slot.Bone.Expected("the name of a bone");
        }
    }
    const auto isSlot = [this](std::string_view name) { return FindNamed(_slots, name) != nullptr; };
    for (const auto& [name, animation] : _animations) {
        for (const AnimationClip::Motion& motion : animation.Motions) {
            // A null target is the whole figure, so there is no name to check.
            if (!motion.TargetNode.IsNull() && !FindBone(motion.Target()) && !isSlot(motion.Target())) {
                motion.TargetNode.Expected("the name of a bone or a slot");
            }
        }
    }
    // The slot names in a skin are plain keys without a node to report themselves, so a wrong one
    // makes the whole expectation fail.
    return std::ranges::all_of(_skins, [&](const Named<Skin>& skin) {
        return std::ranges::all_of(skin.Value.Slots, isSlot, &Named<Look>::Name);
    });
}

} // namespace Vesperlock::Engine
