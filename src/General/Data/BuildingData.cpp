/*
 * Describes how a building is read from content, and keeps its state in a saved row.
 * LoadDynamicData has to bind that row before the state is read or set.
 */
#include "General/Data/BuildingData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Data {

void BuildingData::Describe(Engine::Schema<BuildingData>& schema) {
    schema.Base<BaseData>();
    schema.Term("name", &BuildingData::_name);
    // Optional, as RepairedIcon() falls back to the broken picture; with neither given it returns
    // null.
    schema.Field("brokenIcon", &BuildingData::_brokenIcon).Optional();
    schema.Field("repairedIcon", &BuildingData::_repairedIcon).Optional();
    schema.Field("repairRequirements", &BuildingData::_repairRequirements);
    schema.Field("repairRewards", &BuildingData::_repairRewards);
    schema.Field("defaultState", &BuildingData::_defaultState);
}

void BuildingData::SetState(BuildingState state) {
    _dynamicData->State = static_cast<int>(state);
    // Saved before the signal, so listeners find the new state already in the row.
    _dynamicData.Save();
    SignalsManager::Instance().Send(BuildingStateChangedSignal{.BuildingId = Id()});
}

void BuildingData::LoadDynamicData() {
    _dynamicData.Bind({.Id = Id(), .State = static_cast<int>(_defaultState)});
}

} // namespace Vesperlock::inline General::inline Data
