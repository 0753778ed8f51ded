#pragma once

#include "General/Data/Api/BoosterState.h"
#include "General/Data/BaseData.h"

namespace Vesperlock::inline General::inline Data {

class ItemRequirementData;

/// An aid that the player pays for and fires in a location. The mini-game that owns it runs the effect and moves the
/// state on; nothing of that is saved.
class BoosterData : public BaseData {
public:
    static void Describe(Engine::Schema<BoosterData>& schema);

    /// Raised by every `SetState`, whether or not the state changed.
    Engine::CallbackList<> OnStateChanged;

    /// A translation term.
    std::string Name() const { return "Booster." + _name; }
    /// The price of one use.
    const ItemRequirementData& Requirement() const { return *_requirement; }

    BoosterState State() const { return _state; }
    void SetState(BoosterState state);
    /// The seconds of cool-down left, which run only while the booster is `Completed`.
    float Timer() const { return _timer; }
    void SetTimer(float seconds) { _timer = seconds; }

private:
    std::string _name;
    const ItemRequirementData* _requirement = nullptr;
    float _timer = 0;
    BoosterState _state = BoosterState::Idle;
};

class ExtraTimeBoosterData final : public BoosterData {
public:
    static void Describe(Engine::Schema<ExtraTimeBoosterData>& schema);

    /// The seconds added to the location's timer.
    float ExtraTime() const { return _extraTime; }

private:
    float _extraTime = 0;
};

} // namespace Vesperlock::inline General::inline Data
