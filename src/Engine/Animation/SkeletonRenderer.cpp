/*
 * Draws a skeleton's slots as sprites on joints that an animation moves. OnWake makes the joints,
 * then SetSkin resolves each slot into a part with its joint, target, sprite and colour. Each
 * frame, Advance moves the player and then places the joints, and Draw combines their matrices
 * with the poses of the slots. Bones and slots of the same name share one target in the player, so
 * one motion can move the bone and tint the slot.
 */
#include "Engine/Animation/SkeletonRenderer.h"

#include "Engine/Animation/SkeletonData.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

// The columns are the bone's two scaled and turned axes, the z axis and its place. The offset is
// added in the parent's axes, unaffected by the bone's own rotation: a rest at y 1.2 with an
// offset of 0.1 gives 1.3.
glm::mat4 ToParent(const SkeletonData::Bone& rest, const Pose& pose) {
    const float rotation = rest.Rotation + pose[Channel::Rotation];
    const Vector2 scale = rest.Scale * pose.Scale();
    return {Vector4(Rotated({scale.x, 0}, rotation), 0, 0), Vector4(Rotated({0, scale.y}, rotation), 0, 0),
            Vector4(0, 0, 1, 0), Vector4(rest.Position + pose.Offset(), 0, 1)};
}

} // namespace

void SkeletonRenderer::Describe(Schema<SkeletonRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("skeleton", &SkeletonRenderer::_skeleton);
    schema.Field("skin", &SkeletonRenderer::_skin);
    schema.Field("animation", &SkeletonRenderer::_animation);
    schema.Field("color", &SkeletonRenderer::_color);
}

void SkeletonRenderer::SetSkin(std::string_view name) {
    const SkeletonData::Skin* skin = _skeleton->FindSkin(name);
    // Thrown before anything changes, so an unknown name leaves the present skin in place.
    if (skin == nullptr) {
        throw Error("{} has no skin '{}'", _skeleton->ToString(), name);
    }
    _skin = name;
    _parts.clear();
    for (const auto& [slotName, slot] : _skeleton->Slots()) {
        // A slot that names no bone tries its own name, and JointOf falls back to the figure's
        // origin.
        Part part{.Joint = JointOf(slot.Bone.IsNull() ? slotName : slot.Bone.Text()),
                  .Target = _player.TargetIndex(slotName),
                  .Sprite = slot.Sprite,
                  .Tint = slot.Tint * skin->Tint,
                  .IsActive = slot.IsActive};
        const auto look = std::ranges::find(skin->Slots, slotName, &Named<SkeletonData::Look>::Name);
        if (look != skin->Slots.end()) {
            part.Sprite = look->Value.Sprite != nullptr ? look->Value.Sprite : slot.Sprite;
            part.Tint = part.Tint * look->Value.Tint;
        }
        _parts.push_back(part);
    }
}

void SkeletonRenderer::Play(std::string_view animation) {
    const AnimationClip* clip = _skeleton->FindAnimation(animation);
    if (clip == nullptr) {
        throw Error("{} has no animation '{}'", _skeleton->ToString(), animation);
    }
    _animation = animation;
    // Loops whatever the clip's own "loop" says. The player keeps a pointer to the clip, which
    // lives in the skeleton.
    _player.Play(*clip, true);
}

void SkeletonRenderer::Draw(DrawList& list) const {
    // Joint 0 carries the pose of the whole figure, so its tint applies to every part. OnWake must
    // have made it before this runs.
    const Engine::Color whole = _color * _player.PoseOf(_joints.front().Target).Tint();
    // Parts are in the order of the slots, so later ones are drawn over earlier ones.
    for (const Part& part : _parts) {
        const Pose& pose = _player.PoseOf(part.Target);
        if (part.Sprite != nullptr && pose.IsActive(part.IsActive)) {
            list.SetTransform(Transform().LocalToWorld() * _joints[part.Joint].ToFigure);
            list.SetColor(whole * part.Tint * pose.Tint());
            list.AddSprite(*part.Sprite, part.Sprite->Bounds());
        }
    }
}

void SkeletonRenderer::OnWake() {
    // The figure itself comes first, which puts the bone at index i of the skeleton at joint i +
    // 1.
    _joints.push_back({.Target = _player.TargetIndex("")});
    for (const auto& [name, bone] : _skeleton->Bones()) {
        _joints.push_back(
            {.Parent = bone.Parent.IsNull() ? 0 : JointOf(bone.Parent.Text()), .Target = _player.TargetIndex(name)});
    }
    PlaceJoints();
    SetSkin(_skin);
    if (!_animation.empty()) {
        Play(_animation);
    }
}

void SkeletonRenderer::OnEnable() {
    Renderer::OnEnable();
    Application::Current().On(FramePhase::Animation).Add<&SkeletonRenderer::Advance>(this);
}

// The player is not stopped here, so the animation goes on from where it was when enabled again.
void SkeletonRenderer::OnDisable() {
    Application::Current().On(FramePhase::Animation).Remove<&SkeletonRenderer::Advance>(this);
    Renderer::OnDisable();
}

// Joint 0, the figure's origin, also stands for a name that no bone has.
size_t SkeletonRenderer::JointOf(std::string_view bone) const {
    const auto index = _skeleton->FindBone(bone);
    return index ? *index + 1 : 0;
}

void SkeletonRenderer::Advance() {
    _player.Advance(Time::Delta());
    // Must follow the player's step, as it reads the new poses.
    PlaceJoints();
}

void SkeletonRenderer::PlaceJoints() {
    _joints.front().ToFigure = ToParent({}, _player.PoseOf(_joints.front().Target));
    // Parents come before their children, so the parent's matrix is already this frame's. At rest,
    // a bone at y 1 on a parent at y 1.2 ends up at 2.2 in the figure, if the parent is neither
    // turned nor scaled.
    for (size_t i = 1; i < _joints.size(); ++i) {
        Joint& joint = _joints[i];
        joint.ToFigure =
            _joints[joint.Parent].ToFigure * ToParent(_skeleton->Bones()[i - 1].Value, _player.PoseOf(joint.Target));
    }
}

} // namespace Vesperlock::Engine
