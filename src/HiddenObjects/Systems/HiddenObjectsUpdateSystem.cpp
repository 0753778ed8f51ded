/*
 * Tops up the search list from the queue on each late update, working on copies of both lists so
 * that changing a state does not disturb the walk.
 */
#include "HiddenObjects/Systems/HiddenObjectsUpdateSystem.h"

#include "General/Data/GameSessionData.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsConfig.h"

namespace Vesperlock::HiddenObjects::inline Systems {

void HiddenObjectsUpdateSystem::OnLateUpdate() {
    const int capacity = HiddenObjectsConfig::Current().SearchObjectsCount();
    if (GameSessionData::Current().Paused()) {
        return;
    }
    const auto& objects = HiddenObjectsCollection::Instance();
    objects.GetHiddenObjectsByState(HiddenObjectState::Search, _searchObjects);
    auto listed = static_cast<int>(_searchObjects.size());
    // At least one place is free past this test, so the loop may move an object before it checks:
    // with 3 listed and a capacity of 5, two are moved and the walk ends.
    if (listed < capacity) {
        objects.GetHiddenObjectsByState(HiddenObjectState::Queued, _queuedObjects);
        for (HiddenObjectData* queued : _queuedObjects) {
            queued->SetState(HiddenObjectState::Search);
            if (++listed >= capacity) {
                break;
            }
        }
    }
    _searchObjects.clear();
    _queuedObjects.clear();
}

} // namespace Vesperlock::HiddenObjects::inline Systems
