/*
 * Describes how a sound record and its takes are read from content, and picks one take at random
 * for a play. The pitch set through SetPitch is not described here, so it exists only at run time.
 */
#include "General/Data/Audio/AudioRecordData.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"

namespace Vesperlock::inline General::inline Data::inline Audio {

void AudioRecordData::ClipVariation::Describe(Engine::Schema<ClipVariation>& schema) {
    schema.Field("clip", &ClipVariation::_clip);
    schema.Field("chance", &ClipVariation::_chance).Range(0, 1);
    schema.Field("volumeRange", &ClipVariation::_volumeRange).Range(0, 1);
    schema.Field("pitchRange", &ClipVariation::_pitchRange);
}

void AudioRecordData::Describe(Engine::Schema<AudioRecordData>& schema) {
    schema.Base<BaseData>();
    schema.Field("variations", &AudioRecordData::_variations);
    schema.Field("loop", &AudioRecordData::_loop);
    schema.Field("background", &AudioRecordData::_background);
    // GetRandomClipVariation needs this, since an empty list has no index to draw.
    schema.Expect("at least one variation", [](const AudioRecordData& record) { return !record._variations.empty(); });
}

const AudioRecordData::ClipVariation& AudioRecordData::GetRandomClipVariation() const {
    // With three takes the range is 0 to 3 and the index is 0, 1 or 2; at() throws on anything
    // outside the list.
    return _variations.at(Engine::Random::Shared().Range(0, static_cast<int>(_variations.size())));
}

} // namespace Vesperlock::inline General::inline Data::inline Audio
