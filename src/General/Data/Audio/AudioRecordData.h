#pragma once

#include "Engine/Core/Math.h"
#include "General/Data/BaseData.h"

namespace Vesperlock::Engine {
class AudioClip;
}

namespace Vesperlock::inline General::inline Data::inline Audio {

/// An effect or a piece of music, in one or more takes. Code names a sound only by this record's id.
class AudioRecordData final : public BaseData {
public:
    class ClipVariation {
    public:
        static void Describe(Engine::Schema<ClipVariation>& schema);

        const Engine::AudioClip* Clip() const { return _clip; }
        float Chance() const { return _chance; }
        float Volume() const { return _volumeRange; }
        /// The lowest and the highest pitch of a play.
        Vector2 PitchRange() const { return _pitchRange; }

    private:
        const Engine::AudioClip* _clip = nullptr;
        float _chance = 1;
        float _volumeRange = 1;
        Vector2 _pitchRange{1, 1};
    };

    static void Describe(Engine::Schema<AudioRecordData>& schema);

    /// With equal odds, for exactly one draw from the shared generator.
    const ClipVariation& GetRandomClipVariation() const;
    bool Loop() const { return _loop; }
    /// Music, as opposed to an effect.
    bool Background() const { return _background; }

    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }

private:
    std::vector<ClipVariation> _variations;
    float _pitch = 0;
    bool _loop = false;
    bool _background = false;
};

} // namespace Vesperlock::inline General::inline Data::inline Audio
