#include "HiddenObjects/Presenters/HiddenObjectsBackgroundPresenter.h"

#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/SignalsManager.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Presenters/HiddenObjectsMissEffectPresenter.h"
#include "HiddenObjects/Signals/HiddenObjectSignals.h"

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

/// World units around a listed object, in x and y, within which a tap still takes it.
constexpr float Reach = 0.8f;
/// Toward the cameras, so the puff shows over the interface.
constexpr Vector3 MissEffectLift(0, 0, -10);

} // namespace

void HiddenObjectsBackgroundPresenter::OnTap(Vector3 position) {
    HiddenObjectsCollection::Instance().GetHiddenObjectsByState(HiddenObjectState::Search, _searchObjects);
    HiddenObjectData* reached = nullptr;
    for (HiddenObjectData* record : _searchObjects) {
        if (glm::distance(Vector2(record->Position), Vector2(position)) <= Reach) {
            reached = record;
            break;
        }
    }
    _searchObjects.clear();
    if (reached != nullptr) {
        SignalsManager::Instance().Send(PickupHiddenObjectSignal{.HiddenObjectData = reached});
        return;
    }
    auto& effect = HiddenObjectsMissEffectsCache::Instance().Spawn();
    effect.Play(CamerasManager::Instance().ConvertFromSceneToOverlaySpace(position) + MissEffectLift);
    auto& session = GameSessionData::Current();
    ++session.LocationMoves;
    ++session.LocationMistakes;
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
