/*
 * Ties each location's fixed content to the part that changes in play. `Describe` binds content
 * keys to members, and `LoadDynamicData` attaches the saved row and then derives the level from
 * it. The setters here change that row and save it at once, while the level values are only held
 * in memory.
 */
#include "General/Data/LocationData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "General/Data/AnomalyData.h"
#include "General/Data/BuildingData.h"
#include "General/Data/HintsModeData.h"
#include "General/Extensions/BalanceExtensions.h"

namespace Vesperlock::inline General::inline Data {

void LocationData::Describe(Engine::Schema<LocationData>& schema) {
    schema.Base<BaseData>();
    schema.Term("name", &LocationData::_name);
    schema.Id<BuildingData>("buildingId", &LocationData::_buildingId).Optional();
    schema.Field("preview", &LocationData::_preview).Optional();
    schema.Field("sceneSize", &LocationData::_sceneSize);
    schema.Field("requirements", &LocationData::_requirements);
    schema.Field("reward", &LocationData::_reward);
    schema.Field("timeLimited", &LocationData::_timeLimited);
    schema.Id<AnomalyData>("anomalies", &LocationData::_anomalies);
    schema.Id<HintsModeData>("hints", &LocationData::_hints);
    schema.Field("sceneReference", &LocationData::_sceneReference);
    schema.Field("canDrag", &LocationData::_canDrag);
    schema.Field("canZoom", &LocationData::_canZoom);
    schema.Field("analyticsLocationType", &LocationData::_analyticsLocationType);
    schema.Field("playKind", &LocationData::_playKind);
    schema.Field("defaultZoom", &LocationData::_defaultZoom).Range(0, 1);
    // Both defaults stay 0 when left out, and `LoadDynamicData` passes them on as the row's
    // starting anomaly and hints mode.
    schema.Id<HintsModeData>("defHintsMode", &LocationData::_defHintsMode).Optional();
    schema.Id<AnomalyData>("defAnomaly", &LocationData::_defAnomaly).Optional();
}

// Leaves `Level` and `LevelProgress` as they were; they follow the new value only after
// `UpdateLevel`.
void LocationData::SetProgress(int progress) {
    _dynamicData->Progress = progress;
    _dynamicData.Save();
}

void LocationData::SetAnomaly(int anomalyId) {
    _dynamicData->Anomaly = anomalyId;
    _dynamicData.Save();
}

void LocationData::SetHintsMode(int hintsModeId) {
    _dynamicData->HintsMode = hintsModeId;
    _dynamicData.Save();
}

void LocationData::UpdateLevel() {
    _level = BalanceExtensions::CalculateLocationLevel(Progress());
    // Needs the level from the line above, so the order matters.
    _levelProgress = BalanceExtensions::CalculateLocationLevelProgress(_level, Progress());
}

void LocationData::LoadDynamicData() {
    _dynamicData.Bind({.Id = Id(), .Anomaly = _defAnomaly, .HintsMode = _defHintsMode});
    // Must follow `Bind`, because `Progress` reads the bound row.
    UpdateLevel();
}

} // namespace Vesperlock::inline General::inline Data
