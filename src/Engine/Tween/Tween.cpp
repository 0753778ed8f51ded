/*
 * Forwards the calls on a handle to its node and does nothing if there is none. Setters write into
 * the node's settings and return the handle, so that calls chain. The sequence calls build on one
 * another: Append moves the start mark, Join inserts at that mark, and Insert takes the tween from
 * the player, so that from then on the sequence owns and steps it.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/RunState.h"
#include "Engine/Tween/SequenceNode.h"
#include "Engine/Tween/TweenPlayer.h"
#include "Engine/Tween/Tweens.h"

namespace Vesperlock::Engine {

Tween::Tween(TweenNode& node) : _node(&node) {}

template <class Change>
Tween Tween::With(Change change) const {
    if (_node) {
        change(*_node);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenNode& node) { node.Settings.Ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenNode& node) { node.Settings.Delay = seconds; });
}

Tween Tween::SetLoops(int loops) const {
    // With zero loops the tween would be over at its first step, so zero counts as one. A negative
    // number means endless.
    return With([&](TweenNode& node) { node.Settings.Loops = loops == 0 ? 1 : loops; });
}

Tween Tween::SetTarget(const Object& target) const {
    return With([&](TweenNode& node) { node.Settings.Target = &target; });
}

Tween Tween::OnStart(const Object* owner, Callback callback) const {
    return With([&](TweenNode& node) { node.Settings.OnStart = {owner, std::move(callback)}; });
}

Tween Tween::OnUpdate(const Object* owner, Callback callback) const {
    return With([&](TweenNode& node) { node.Settings.OnUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(const Object* owner, Callback callback) const {
    return With([&](TweenNode& node) { node.Settings.OnComplete = {owner, std::move(callback)}; });
}

bool Tween::IsActive() const {
    return _node && _node->IsActive();
}

void Tween::Kill() const {
    // Only marks the node, which the player drops at the end of a step. A callback may therefore
    // kill the very tween that calls it.
    With([](TweenNode& node) { node.Kill(); });
}

void Tween::Complete() const {
    With([](TweenNode& node) { node.Complete(); });
}

Tween::Awaiter Tween::operator co_await() const {
    return Awaiter(*this);
}

Sequence Sequence::Append(Tween tween) const {
    // The cast is unchecked: a `Sequence` has to be made over a `SequenceNode`, as
    // `Tweens::Sequence` does.
    if (auto* sequence = static_cast<SequenceNode*>(Node())) {
        // An empty interval moves the mark to the present end without adding time: if the line is
        // 2 seconds long, the tween starts at 2.
        sequence->AppendInterval(0);
    }
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    const auto* sequence = static_cast<SequenceNode*>(Node());
    return sequence != nullptr ? Insert(sequence->LastStart(), tween) : *this;
}

Sequence Sequence::Insert(double seconds, Tween tween) const {
    // A tween that has already ended is left out. Release throws if the tween belongs to a
    // sequence already.
    if (auto* sequence = static_cast<SequenceNode*>(Node()); sequence != nullptr && tween.IsActive()) {
        sequence->Insert(seconds, RunState<TweenPlayer>().Release(*tween.Node()));
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (auto* sequence = static_cast<SequenceNode*>(Node())) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(const Object* owner, Callback callback) const {
    // An empty sequence has no duration, so it completes at its first step. Appended, it takes
    // that step when the time line gets to its place, and again in each loop.
    return Append(Tweens::Sequence(owner).OnComplete(owner, std::move(callback)));
}

} // namespace Vesperlock::Engine
