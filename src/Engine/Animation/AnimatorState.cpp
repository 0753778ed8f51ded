/*
 * Reads an animator's state: the clip, the names that make it play, and the scene object behind
 * each motion. FindTarget looks the objects up while the content is being read, so that a bad
 * target is reported at the place where it was written.
 */
#include "Engine/Animation/AnimatorState.h"

#include "Engine/Animation/AnimatedObject.h"
#include "Engine/Content/ObjectSearch.h"
#include "Engine/Content/References.h"

namespace Vesperlock::Engine {
namespace {

std::string TextOrNothing(const Node* node) {
    return node != nullptr ? node->Text() : "";
}

SceneObject& FindTarget(const AnimationClip::Motion& motion, const Node& clip, const ReadContext& context) {
    const bool isOwner = motion.TargetNode.IsNull();
    // The owner's motion has no node of its own, so its errors point at the whole clip.
    const Node& source = isOwner ? clip : motion.TargetNode;
    SceneObject& target = FindNamedObject(isOwner ? "." : motion.Target(), source, context);
    for (const AnimationClip::Track& track : motion.Tracks) {
        if (track.Changes == Channel::Active && context.Owner->IsWithin(target)) {
            source.Fail("expected 'active' on other objects only: an animator that is off cannot switch itself on");
        }
        // This AnimatedObject is a temporary that only answers the question; the lasting ones are
        // made in Animator::OnWake.
        if (!AnimatedObject(target).Has(track.Changes)) {
            source.Fail(fmt::format("expected something on '{}' with a colour or an alpha to change", target.Name()));
        }
    }
    return target;
}

} // namespace

AnimatorState Codec<AnimatorState>::Read(const Node& node, ReadContext& context) {
    // Naming the two extra keys keeps the clip's reader from reporting them as unknown.
    AnimatorState state{.Clip = AnimationClip::Read(node, {"when", "trigger"}),
                        .When = TextOrNothing(node.Find("when")),
                        .Trigger = TextOrNothing(node.Find("trigger"))};
    // One target for each motion, in the same order, as Animator::OnWake pairs them by index.
    for (const AnimationClip::Motion& motion : state.Clip.Motions) {
        state.Targets.emplace_back(&FindTarget(motion, node, context));
    }
    return state;
}

void Codec<AnimatorState>::Remap(AnimatorState& state, const CopyMap& copies) {
    RemapValue(state.Targets, copies);
}

} // namespace Vesperlock::Engine
