#pragma once

#include "General/Systems/System.h"

#include <string_view>

namespace Vesperlock::inline General::inline Signals {
struct UseBoosterSignal;
}

namespace Vesperlock::inline General::inline Systems::inline Analytics {

/// Reports entering, leaving, winning and losing the location whose scene holds it, and the boosters used there.
class LocationAnalyticsSystem final : public System {
public:
    static void Describe(Engine::Schema<LocationAnalyticsSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { Report("entered"); }
    void OnDestroy() override { Report("exited"); }
    void OnLocationSuccess() const { Report("win"); }
    void OnLocationFailed() const { Report("lose"); }
    void OnUseBooster(const UseBoosterSignal& signal) const;
    void Report(std::string_view what) const;

    int _locationDataId = 0;
    int _timeBoosterId = 0;
    int _bombBoosterId = 0;
    int _compassBoosterId = 0;
    int _lampBoosterId = 0;
    int _lensBoosterId = 0;
};

} // namespace Vesperlock::inline General::inline Systems::inline Analytics
