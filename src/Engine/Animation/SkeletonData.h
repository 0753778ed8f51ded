#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Asset.h"

namespace Vesperlock::Engine {

class Sprite;

/// A figure of jointed parts.
///
///     bones:                                         # each after its parent
///       body: {position: [0, 1.2]}
///       eyes: {parent: body, position: [0, 1]}
///     slots:                                         # back to front
///       shadow: {sprite: monsters/shadow}            # on the bone of its own name, or else on the figure's origin
///       body: {sprite: monsters/body}
///       eyes-shut: {bone: eyes, sprite: monsters/eyes-shut, active: false}
///     skins:
///       pale: {color: "#d0e0ff", slots: {body: {sprite: monsters/pale-body}}}
///     animations:
///       idle: {duration: 2, targets: {body: {y: [0, 0.1, 0]}}}
///
/// In an animation (see `AnimationClip`) a target moves the bone of its name, and tints or switches the slot of its
/// name. The clip's own tracks move and tint the whole figure. The skin "default" is the slots as they are listed.
class SkeletonData final : public Asset {
public:
    /// The name of a bone or a slot, which remembers where it was written.
    struct PartName : Node {};

    struct Bone {
        static void Describe(Schema<Bone>& schema);

        PartName Parent;
        Vector2 Position{};
        float Rotation = 0;
        Vector2 Scale{1};
    };

    struct Look {
        static void Describe(Schema<Look>& schema);

        const Engine::Sprite* Sprite = nullptr;
        Color Tint;
    };

    struct Slot : Look {
        static void Describe(Schema<Slot>& schema);

        PartName Bone;
        bool IsActive = true;
    };

    struct Skin {
        static void Describe(Schema<Skin>& schema);

        Color Tint;
        std::vector<Named<Look>> Slots;
    };

    static void Describe(Schema<SkeletonData>& schema);

    const std::vector<Named<Bone>>& Bones() const { return _bones; }
    const std::vector<Named<Slot>>& Slots() const { return _slots; }
    std::optional<size_t> FindBone(std::string_view name) const;
    /// Null when there is none of that name. An empty name means the skin "default".
    const Skin* FindSkin(std::string_view name) const;
    const AnimationClip* FindAnimation(std::string_view name) const;

private:
    bool NamesOnlyItsOwnParts() const;

    std::vector<Named<Bone>> _bones;
    std::vector<Named<Slot>> _slots;
    std::vector<Named<Skin>> _skins;
    std::vector<Named<AnimationClip>> _animations;
    Skin _plainSkin;
};

template <>
struct Codec<SkeletonData::PartName> {
    static SkeletonData::PartName Read(const Node& node, ReadContext& /*context*/) { return {node}; }
};

} // namespace Vesperlock::Engine
