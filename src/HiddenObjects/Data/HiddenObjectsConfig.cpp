/*
 * Ties the tuning's content keys to its fields, with the limits a value must keep, and fetches the
 * loaded record through the configs collection. Fields that content leaves out have the defaults
 * from the class declaration to fall back on.
 */
#include "HiddenObjects/Data/HiddenObjectsConfig.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/ConfigsCollection.h"

namespace Vesperlock::HiddenObjects::inline Data {

void HiddenObjectsConfig::Describe(Engine::Schema<HiddenObjectsConfig>& schema) {
    using Self = HiddenObjectsConfig;
    schema.Base<BaseData>();
    schema.Field("presetsSegmentLength", &Self::_presetsSegmentLenght).AtLeast(0);
    // Required because the default of 0 lies outside the allowed 1 to 8; the other numeric fields
    // start from a value within their limits.
    schema.Field("searchObjectsCount", &Self::_searchObjectsCount).Required().Range(1, 8);
    schema.Field("missLifeTime", &Self::_missLifeTime).AtLeast(0);
    schema.Field("penaltyMissesCount", &Self::_penaltyMissesCount).AtLeast(1);
    schema.Field("penaltyTime", &Self::_penaltyTime).AtLeast(0);
    schema.Field("highlightDuration", &Self::_highlightDuration).AtLeast(0);
    schema.Id<BoosterData>("pointerBoosterId", &Self::_pointerBoosterId);
    schema.Id<BoosterData>("compassBoosterId", &Self::_compassBoosterId);
    schema.Field("compassBoosterDuration", &Self::_compassBoosterDuration).AtLeast(0);
    // Marked optional, as are the two sounds below, unlike the pointer and compass ids.
    schema.Id<BoosterData>("bombBoosterId", &Self::_bombBoosterId).Optional();
    schema.Field("pickDeltaPitch", &Self::_pickDeltaPitch).Range(0, 1);
    schema.Id<AudioRecordData>("hiddenObjectFoundAudioRecordId", &Self::_hiddenObjectFoundAudioRecordId).Optional();
    schema.Id<AudioRecordData>("hiddenObjectMissAudioRecordId", &Self::_hiddenObjectMissAudioRecordId).Optional();
}

const HiddenObjectsConfig& HiddenObjectsConfig::Current() {
    // Looked up on each call, so no pointer to the record is held here.
    return ConfigsCollection::Instance().GetConfig<HiddenObjectsConfig>();
}

} // namespace Vesperlock::HiddenObjects::inline Data
