#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Data {
class EnergyItemData;
class ExperienceItemData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Systems::inline Profile {

/// Counts the runs, and keeps the player's level and maximum energy in step with the experience.
class UpdateProfileSystem final : public System {
public:
    static void Describe(Engine::Schema<UpdateProfileSystem>& schema);

    /// Early, so that the other listeners of `GameLoadedSignal` find the level ready.
    Engine::WakeBand Band() const override { return Engine::WakeBand::Second; }

private:
    void OnWake() override;
    void OnGameLoaded();
    void CountRun() const;
    void OnExperienceAmountChanged(int delta);
    Routine LevelUp(int maxEnergy);

    int _energyItemId = 0;
    int _experienceItemId = 0;
    int _testAvatarId = 0;
    ExperienceItemData* _experienceItemData = nullptr;
    EnergyItemData* _energyItemData = nullptr;
};

} // namespace Vesperlock::inline General::inline Systems::inline Profile
