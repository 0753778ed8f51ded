/*
 * Waits for `GameLoadedSignal`, records the run in the profile, and then follows the experience
 * item's count. Every change of that count recalculates level, level progress and maximum energy
 * from the total, so nothing is added up step by step. A gain that raises the level also starts a
 * routine that refills the energy and asks for the level dialog.
 */
#include "General/Systems/Profile/UpdateProfileSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Saturate.h"
#include "General/Data/AvatarData.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Data/ProfileData.h"
#include "General/Extensions/BalanceExtensions.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/WaitInstructions/WaitForTurnOnScreen.h"

namespace Vesperlock::inline General::inline Systems::inline Profile {

void UpdateProfileSystem::Describe(Engine::Schema<UpdateProfileSystem>& schema) {
    schema.Id<EnergyItemData>("energyItemId", &UpdateProfileSystem::_energyItemId);
    schema.Id<ExperienceItemData>("experienceItemId", &UpdateProfileSystem::_experienceItemId);
    schema.Id<AvatarData>("testAvatarId", &UpdateProfileSystem::_testAvatarId);
}

void UpdateProfileSystem::OnWake() {
    SignalsManager::Instance().AddListener<GameLoadedSignal, &UpdateProfileSystem::OnGameLoaded>(this);
}

void UpdateProfileSystem::OnGameLoaded() {
    CountRun();
    _energyItemData = &ItemsCollection::Instance().Require<EnergyItemData>(_energyItemId);
    _experienceItemData = &ItemsCollection::Instance().Require<ExperienceItemData>(_experienceItemId);
    _experienceItemData->OnCountChanged.Add<&UpdateProfileSystem::OnExperienceAmountChanged>(this);
    // A delta of 0 sets level and maximum energy from the loaded count without setting off a
    // level-up.
    OnExperienceAmountChanged(0);
}

void UpdateProfileSystem::CountRun() const {
    ProfileData& profile = ProfileData::Current();
    // A session count of 0 marks the first run, so this test has to come before the count is
    // raised.
    if (profile.Session() == 0) {
        profile.SetAvatar(_testAvatarId);
        profile.SetFirstRunTime(Engine::Time::UtcNow());
    }
    // The sum is made in 64 bits and then saturated, so a count at its limit stays there and does
    // not wrap round to look like a first run.
    profile.SetSession(Engine::Saturate(int64_t{profile.Session()} + 1));
    profile.SetLastRunTime(Engine::Time::UtcNow());
}

void UpdateProfileSystem::OnExperienceAmountChanged(int delta) {
    const int experience = _experienceItemData->Count();
    const int level = BalanceExtensions::CalculatePlayerLevel(experience);
    const int maxEnergy = BalanceExtensions::CalculateMaxEnergy(level);
    ProfileData& profile = ProfileData::Current();
    // Compared before `SetLevel` overwrites the old level. A jump from level 3 to 5 starts one
    // routine, with the maximum energy of level 5.
    if (delta > 0 && profile.Level() < level) {
        StartRoutine(LevelUp(maxEnergy));
    }
    profile.SetLevel(level);
    profile.SetLevelProgress(BalanceExtensions::CalculatePlayerLevelProgress(level, experience));
    _energyItemData->SetMaxEnergy(maxEnergy);
}

Routine UpdateProfileSystem::LevelUp(int maxEnergy) {
    // The frame's delay lets the caller store the new level and maximum before the energy is
    // refilled.
    co_await NextFrame();
    co_await WaitForTurnOnScreen();
    _energyItemData->SetCount(maxEnergy, "Reset Energy on New Level reached");
    SignalsManager::Instance().Send(ShowNewLevelDialogSignal{});
}

} // namespace Vesperlock::inline General::inline Systems::inline Profile
