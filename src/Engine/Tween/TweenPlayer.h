#pragma once

#include "Engine/Tween/TweenNode.h"

#include <memory>
#include <vector>

namespace Vesperlock::Engine {

/// Owns the tweens of the run and steps them once per frame, in the order they were made.
class TweenPlayer final : public Object {
public:
    TweenPlayer();

    TweenNode& Add(std::unique_ptr<TweenNode> node);
    /// Hands a tween over to a sequence.
    std::unique_ptr<TweenNode> Release(const TweenNode& node);

    void Kill(const Object& target);
    void Complete(const Object& target);

private:
    void Step();

    /// By index, since callbacks may make further tweens; those are left for the next time.
    template <class Action>
    void ForEach(Action action);

    std::vector<std::unique_ptr<TweenNode>> _nodes;
};

} // namespace Vesperlock::Engine
