#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class ParticleSystem;
class RectTransform;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class BoosterData;
}

namespace Vesperlock::inline General::inline Signals {
struct UseBoosterSignal;
}

namespace Vesperlock::HiddenObjects::inline Presenters {

/// A spark that flies from its button to the first listed object, while the room is brought round to it, and
/// makes the object pulse.
class HiddenObjectsPointerBoosterPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<HiddenObjectsPointerBoosterPresenter>& schema);

    /// Interface units a second, in hundreds.
    static constexpr float PointerSpeed = 20;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUseBooster(const UseBoosterSignal& signal);
    Routine ExecuteInstructions();
    /// Where the scene camera shows the point, in the container's units from its lower left corner.
    Vector2 OnContainer(Vector3 point) const;

    Engine::Handle<Engine::RectTransform> _effectView;
    Engine::Handle<Engine::RectTransform> _startPointTransform;
    Engine::Handle<Engine::RectTransform> _containerTransform;
    Engine::Handle<Engine::ParticleSystem> _flashEffect;

    BoosterData* _boosterData = nullptr;
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
