#pragma once

#include "General/Signals/GameSignals.h"
#include "General/Systems/Locations/AttemptResultGate.h"
#include "General/Systems/System.h"

namespace Vesperlock::Engine {
class Scene;
}

namespace Vesperlock::inline General::inline Data {
class LocationData;
}

namespace Vesperlock::inline General::inline Controllers {

/// Replaces the active location's scene with that of the requested one, and announces each stage.
/// A request made during a switch is carried out when that switch has ended.
class LocationSwitchSystem final : public System {
private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnChangeLocation(const ChangeLocationSignal& signal);
    void OnLocationReady() { _locationReady = true; }

    Routine Switch(int locationId, Engine::RoutineHandle previousSwitch);
    Routine Enter(LocationData* location);

    AttemptResultGate _results;
    Engine::Handle<Engine::Scene> _scene;
    Engine::RoutineHandle _lastSwitch;
    int _waitingRequests = 0;
    bool _locationReady = false;
};

} // namespace Vesperlock::inline General::inline Controllers
