#include "General/Data/Actions/HighlightActions.h"

#include "Engine/Content/Schema.h"
#include "General/Data/BuildingData.h"
#include "General/Data/LocationData.h"
#include "General/Managers/ActionsManager.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/WaitInstructions/SendSignal.h"

namespace Vesperlock::inline General::inline Data::inline Actions {

void HighlightBuildingActionData::Describe(Engine::Schema<HighlightBuildingActionData>& schema) {
    schema.Id<BuildingData>("buildingId", &HighlightBuildingActionData::_buildingId);
    schema.Field("duration", &HighlightBuildingActionData::_duration).Required().AtLeast(0);
}

void HighlightBuildingActionData::Schedule() const {
    ActionsManager::Instance().Schedule(
        SendSignal(HighlightBuildingSignal{.BuildingId = _buildingId, .Duration = _duration}));
}

void HighlightLocationActionData::Describe(Engine::Schema<HighlightLocationActionData>& schema) {
    schema.Id<LocationData>("locationId", &HighlightLocationActionData::_locationId);
    schema.Field("duration", &HighlightLocationActionData::_duration).Required().AtLeast(0);
}

void HighlightLocationActionData::Schedule() const {
    ActionsManager::Instance().Schedule(
        SendSignal(HighlightLocationSignal{.LocationId = _locationId, .Duration = _duration}));
}

} // namespace Vesperlock::inline General::inline Data::inline Actions
