/*
 * Keeps the tweens that belong to no sequence and steps them in the frame's tween phase. A
 * released tween leaves an empty slot behind; ForEach passes over it, and Step erases it with the
 * ended ones after its pass. Slots thus keep their index while callbacks run.
 */
#include "Engine/Tween/TweenPlayer.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"

#include <algorithm>

namespace Vesperlock::Engine {

TweenPlayer::TweenPlayer() {
    Application::Current().On(FramePhase::Tweens).Add<&TweenPlayer::Step>(this);
}

template <class Action>
void TweenPlayer::ForEach(Action action) {
    // The slot is read anew each time, since an added tween may make the vector move its contents.
    for (size_t i = 0, count = _nodes.size(); i < count; ++i) {
        if (_nodes[i]) {
            action(*_nodes[i]);
        }
    }
}

TweenNode& TweenPlayer::Add(std::unique_ptr<TweenNode> node) {
    // The reference outlasts such a move, because the node itself stays where it is on the heap.
    return *_nodes.emplace_back(std::move(node));
}

std::unique_ptr<TweenNode> TweenPlayer::Release(const TweenNode& node) {
    // A tween inside a sequence has no slot here, so it is not found.
    const auto place = std::ranges::find(_nodes, &node, &std::unique_ptr<TweenNode>::get);
    if (place == _nodes.end()) {
        throw Error("A tween can belong to one sequence only");
    }
    return std::move(*place);
}

void TweenPlayer::Kill(const Object& target) {
    ForEach([&](TweenNode& node) { node.KillByTarget(target); });
}

void TweenPlayer::Complete(const Object& target) {
    ForEach([&](TweenNode& node) {
        // Compares only the tweens held here, not the members of a sequence, whereas KillByTarget
        // descends into them.
        if (node.Settings.Target == &target) {
            node.Complete();
        }
    });
}

void TweenPlayer::Step() {
    ForEach([delta = Time::Delta()](TweenNode& node) { node.Advance(delta); });
    std::erase_if(_nodes, [](const auto& node) { return !node || !node->IsActive(); });
}

} // namespace Vesperlock::Engine
