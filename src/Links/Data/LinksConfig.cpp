/*
 * Binds the content keys of the Links tuning to the private fields of LinksConfig, and lets other
 * code reach the loaded instance through the shared collection of configs.
 */
#include "Links/Data/LinksConfig.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/ConfigsCollection.h"

namespace Vesperlock::Links::inline Data {

void LinksConfig::Describe(Engine::Schema<LinksConfig>& schema) {
    using Self = LinksConfig;
    schema.Base<BaseData>();
    // A segment of at least one keeps the part of the preset list that repeats from being empty.
    schema.Field("presetsSegmentLength", &Self::_presetsSegmentLenght).AtLeast(1);
    schema.Id<BoosterData>("lensBoosterId", &Self::_lensBoosterId);
    schema.Id<AudioRecordData>("pickSoundRecordId", &Self::_pickSoundRecordId);
    schema.Id<AudioRecordData>("swapSoundRecordId", &Self::_swapSoundRecordId);
    schema.Id<AudioRecordData>("solvedSoundRecordId", &Self::_solvedSoundRecordId);
}

const LinksConfig& LinksConfig::Current() {
    return ConfigsCollection::Instance().GetConfig<LinksConfig>();
}

} // namespace Vesperlock::Links::inline Data
