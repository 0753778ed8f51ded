#pragma once

#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::MonsterFight::inline Data {
class MonsterFightFieldPresetData;
struct MonsterFightCardData;
} // namespace Vesperlock::MonsterFight::inline Data

namespace Vesperlock::MonsterFight::inline Systems {

/// Deals the scene's preset a frame after the scene wakes: a card for every cell, both health values, then the types.
class MonsterFightPrepareSystem final : public System {
public:
    static void Describe(Engine::Schema<MonsterFightPrepareSystem>& schema);

    const MonsterFightFieldPresetData* FieldPreset() const { return _fieldPreset; }

private:
    void OnWake() override;
    Routine ExecuteInstructions();

    const MonsterFightFieldPresetData* _fieldPreset = nullptr;
    std::vector<MonsterFightCardData*> _cards;
};

} // namespace Vesperlock::MonsterFight::inline Systems
