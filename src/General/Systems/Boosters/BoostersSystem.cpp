/*
 * Counts down the timers of completed boosters once per frame and makes a booster idle when its
 * timer runs out. A change of location skips the countdown and resets state and timer together.
 */
#include "General/Systems/Boosters/BoostersSystem.h"

#include "Engine/Core/Time.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Systems::inline Boosters {

void BoostersSystem::OnEnable() {
    SignalsManager::Instance().AddListener<ChangeLocationSignal, &BoostersSystem::OnChangeLocation>(this);
}

void BoostersSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<ChangeLocationSignal, &BoostersSystem::OnChangeLocation>(this);
}

void BoostersSystem::OnLateUpdate() {
    for (BoosterData* booster : BoostersCollection::Instance().GetBoosters()) {
        if (booster->State() != BoosterState::Completed) {
            continue;
        }
        // Clamping at zero makes the equality test below reliable: with 0.01 left and a frame of
        // 0.016 the timer becomes 0, not -0.006, and the booster turns idle in the same frame.
        booster->SetTimer(std::max(booster->Timer() - Engine::Time::Delta(), 0.0f));
        if (booster->Timer() == 0) {
            booster->SetState(BoosterState::Idle);
        }
    }
}

void BoostersSystem::OnChangeLocation() {
    for (BoosterData* booster : BoostersCollection::Instance().GetBoosters()) {
        booster->SetState(BoosterState::Idle);
        booster->SetTimer(0);
    }
}

} // namespace Vesperlock::inline General::inline Systems::inline Boosters
