#pragma once

#include "Engine/Tween/TweenNode.h"

#include <memory>
#include <vector>

namespace Vesperlock::Engine {

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(const Object& owner);

    double LastStart() const { return _lastStart; }
    void AppendInterval(float seconds);
    void Insert(double start, std::unique_ptr<TweenNode> node);
    void KillByTarget(const Object& target) override;

private:
    struct Member {
        double Start;
        std::unique_ptr<TweenNode> Node;
    };

    double Duration() const override { return _duration; }
    void Show(double time) override;
    void BeginLoop() override;

    /// By start, so that a member reads its start value after the earlier ones have written theirs.
    std::vector<Member> _members;
    double _duration = 0;
    double _lastStart = 0;
};

} // namespace Vesperlock::Engine
