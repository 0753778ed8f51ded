#pragma once

#include "Engine/Input/PointerHandlers.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class DissolveEffect;
class Label;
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

/// A dial that the player drags over the room while its arrow points to the first listed object; near the edges of
/// the screen it pans the room. It lasts a while and burns away.
class HiddenObjectsCompassBoosterPresenter final : public Presenter<>, public Engine::IDragHandler {
public:
    static void Describe(Engine::Schema<HiddenObjectsCompassBoosterPresenter>& schema);

    void OnDragBegin(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnDragEnd(const Engine::PointerEvent& /*event*/) override {}

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUseBooster(const UseBoosterSignal& signal);
    Routine ExecuteInstructions();
    void PointAt(Vector3 target) const;
    void Pan() const;

    Engine::Handle<Engine::RectTransform> _transform;
    Engine::Handle<Engine::RectTransform> _bodyTransform;
    Engine::Handle<Engine::Transform> _arrowTransform;
    Engine::Handle<Engine::Label> _timerLabel;
    std::vector<Engine::Handle<Engine::DissolveEffect>> _dissolveEffects;
    Engine::Handle<Engine::ParticleSystem> _backgroundEffect;

    BoosterData* _boosterData = nullptr;
    float _timer = 0;
    Vector2 _lastDragPosition{};
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
