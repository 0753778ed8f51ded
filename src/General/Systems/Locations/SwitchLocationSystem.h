#pragma once

#include "General/Systems/System.h"

namespace Vesperlock::inline General::inline Config {
class GeneralConfig;
}

namespace Vesperlock::inline General::inline Data {
class LocationData;
}

namespace Vesperlock::inline General::inline Systems::inline Locations {

/// Has no behaviour; locations are switched by `LocationSwitchSystem`.
class SwitchLocationSystem final : public System {
public:
    static void Describe(Engine::Schema<SwitchLocationSystem>& schema);

    void OnAnyLocationSwitch(const LocationData& /*locationData*/) {}
    void Execute(const LocationData& /*locationData*/) {}

private:
    const GeneralConfig* _generalConfig = nullptr;
};

} // namespace Vesperlock::inline General::inline Systems::inline Locations
