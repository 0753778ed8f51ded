#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Systems::inline Audio {

/// Gives its scene music, until the scene goes or the attempt has its result.
class BackgroundAudioSystem final : public System {
public:
    static void Describe(Engine::Schema<BackgroundAudioSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void StopMusic() const;

    int _audioRecordId = 0;
};

} // namespace Vesperlock::inline General::inline Systems::inline Audio
