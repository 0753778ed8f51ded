#include "HiddenObjects/Systems/HiddenObjectsBombBoosterSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Presenters/HiddenObjectsLightningEffectPresenter.h"
#include "HiddenObjects/Signals/HiddenObjectSignals.h"

namespace Vesperlock::HiddenObjects::inline Systems {
namespace {

constexpr int MostStrikes = 3;
/// Off the lower right of the room, where the first bolt comes from.
constexpr Vector3 FirstBoltStart{10, -5, 0};
constexpr float StrikeInterval = 0.2f;

} // namespace

void HiddenObjectsBombBoosterSystem::Describe(Engine::Schema<HiddenObjectsBombBoosterSystem>& schema) {
    schema.Id<BoosterData>("boosterId", &HiddenObjectsBombBoosterSystem::_boosterId);
}

void HiddenObjectsBombBoosterSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&HiddenObjectsBombBoosterSystem::OnUseBooster>(this);
}

void HiddenObjectsBombBoosterSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&HiddenObjectsBombBoosterSystem::OnUseBooster>(this);
}

void HiddenObjectsBombBoosterSystem::OnUseBooster(const UseBoosterSignal& signal) {
    if (signal.BoosterId == _boosterId) {
        StartRoutine(UseInstructions());
    }
}

Routine HiddenObjectsBombBoosterSystem::UseInstructions() {
    // Its own targets: a second bomb while this one runs must not change what this one walks.
    std::vector<HiddenObjectData*> targets;
    HiddenObjectsCollection::Instance().GetHiddenObjectsByState(HiddenObjectState::Search, targets);
    int strikes = std::min(static_cast<int>(targets.size()), MostStrikes);
    Vector3 previous = FirstBoltStart;
    for (HiddenObjectData* target : targets) {
        auto& bolt = HiddenObjectsLightningEffectsCache::Instance().Spawn();
        bolt.Show(previous, target->Position);
        previous = target->Position;
        co_await Seconds(StrikeInterval);
        // One that the player took meanwhile is not taken again, and its strike still counts.
        SignalsManager::Instance().Send(PickupHiddenObjectSignal{.HiddenObjectData = target});
        if (--strikes <= 0) {
            break;
        }
        co_await Seconds(StrikeInterval);
    }
    BoostersCollection::Instance().Require(_boosterId).SetState(BoosterState::Completed);
}

} // namespace Vesperlock::HiddenObjects::inline Systems
