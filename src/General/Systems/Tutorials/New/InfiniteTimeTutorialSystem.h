#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Data {
class LocationData;
}

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

/// Plays the first visits of its location with all but unlimited time.
class InfiniteTimeTutorialSystem final : public System {
public:
    static constexpr float LongTime = 59940;

    static void Describe(Engine::Schema<InfiniteTimeTutorialSystem>& schema);

private:
    void OnEnable() override;
    Routine Instructions(LocationData* location);

    int _locationProgress = 0;
};

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
