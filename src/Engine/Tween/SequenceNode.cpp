/*
 * Plays its members as one tween by handing each the sequence's time less the member's start. A
 * member that is not yet due gets a negative time and waits; one that has completed ignores
 * further steps until a new loop rewinds it.
 */
#include "Engine/Tween/SequenceNode.h"

#include <algorithm>

namespace Vesperlock::Engine {

SequenceNode::SequenceNode(const Object& owner) : TweenNode(owner) {
    // The usual default, OutQuad, would bend the time of the whole line.
    Settings.Ease = Ease::Linear;
}

void SequenceNode::AppendInterval(float seconds) {
    // Marks where the latest append begins, which is where a joined tween starts too.
    _lastStart = _duration;
    _duration += seconds;
}

void SequenceNode::Insert(double start, std::unique_ptr<TweenNode> node) {
    // The length is read now, so a delay or loops set on the member later do not lengthen the
    // sequence.
    _duration = std::max(_duration, start + node->TotalDuration());
    // The upper bound keeps members with equal starts in the order they were added.
    _members.insert(std::ranges::upper_bound(_members, start, {}, &Member::Start), {start, std::move(node)});
}

void SequenceNode::KillByTarget(const Object& target) {
    TweenNode::KillByTarget(target);
    for (const Member& member : _members) {
        member.Node->KillByTarget(target);
    }
}

void SequenceNode::Show(double time) {
    // End is infinite and stays so after the subtraction below, which takes every member to its
    // own end.
    if (time != End && Settings.Ease != Ease::Linear) {
        time = _duration * Evaluate(Settings.Ease, static_cast<float>(time / _duration));
    }
    // A member's callback may kill the sequence, so this is asked before each one.
    for (size_t i = 0; i < _members.size() && IsActive(); ++i) {
        _members[i].Node->AdvanceTo(time - _members[i].Start);
    }
}

void SequenceNode::BeginLoop() {
    for (const Member& member : _members) {
        member.Node->Rewind();
    }
}

} // namespace Vesperlock::Engine
