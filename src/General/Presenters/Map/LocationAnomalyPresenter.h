#pragma once

#include "Engine/Core/Math.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class SpriteRenderer;
}

namespace Vesperlock::inline General::inline Data {
class LocationData;
}

namespace Vesperlock::inline General::inline Presenters {

/// Shows on a location's building which anomaly waits inside, as it stands when the town is loaded.
class LocationAnomalyPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<LocationAnomalyPresenter>& schema);

private:
    void OnWake() override;
    void OnEnable() override;

    int _locationId = 0;
    Engine::Handle<Engine::SceneObject> _darkSpiritsEffect;
    Engine::Handle<Engine::SpriteRenderer> _buildingSpriteRenderer;
    Engine::Color _mysteryDarknessBuildingColor;
    Engine::Handle<Engine::SceneObject> _mysteryDarknessEffect;
    int _darkSpiritsAnomalyId = 0;
    int _mysteryDarknessAnomalyId = 0;

    const LocationData* _locationData = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters
