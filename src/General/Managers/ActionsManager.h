#pragma once

#include "Engine/Core/WaitInstruction.h"
#include "General/MonoSingleton.h"

#include <deque>
#include <memory>

namespace Vesperlock::inline General::inline Signals {
struct ChangeLocationSignal;
}

namespace Vesperlock::inline General::inline Managers {

/// Runs wait steps one after another, finishing at most one per frame. A location change drops what is pending.
class ActionsManager final : public MonoSingleton<ActionsManager> {
public:
    template <std::derived_from<Engine::WaitInstruction> Instruction>
    void Schedule(Instruction instruction) {
        _instructions.push_back(std::make_shared<Instruction>(std::move(instruction)));
    }

    /// The running instruction counts as pending until it is done.
    bool IsFree() const { return _instructions.empty(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnChangeLocation(const ChangeLocationSignal& signal);

    std::deque<std::shared_ptr<Engine::WaitInstruction>> _instructions;
};

} // namespace Vesperlock::inline General::inline Managers
