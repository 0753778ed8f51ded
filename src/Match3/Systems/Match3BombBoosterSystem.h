#pragma once

#include "General/Signals/GameSignals.h"
#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Data {
class BoosterData;
}

namespace Vesperlock::Match3::inline Data::inline Modifications {
class Match3Modification;
}

namespace Vesperlock::Match3::inline Systems {

/// The bomb booster: three random gems receive a bomb, which sets it off.
class Match3BombBoosterSystem final : public System {
public:
    static void Describe(Engine::Schema<Match3BombBoosterSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUseBooster(const UseBoosterSignal& signal);
    Routine ExecuteInstructions(BoosterData* booster);

    int _boosterId = 0;
    const Match3Modification* _modification = nullptr;
};

} // namespace Vesperlock::Match3::inline Systems
