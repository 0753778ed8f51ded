#pragma once

#include "Engine/Tween/Tween.h"
#include "HiddenObjects/Presenters/AnomalyPresenter.h"

namespace Vesperlock::Engine {
class ParticleSystem;
}

namespace Vesperlock::HiddenObjects::inline Presenters {

/// A cloud of dark spirits that drifts over the room from one side to the other and back.
class DarkSpiritsAnomalyPresenter final : public AnomalyPresenter {
public:
    static void Describe(Engine::Schema<DarkSpiritsAnomalyPresenter>& schema);

    /// Sets off on the next leg, to the other side.
    void UpdateEffectPosition();

private:
    void Show() override;
    void Hide() override;

    Engine::Handle<Engine::Transform> _effectTransform;
    Engine::Handle<Engine::ParticleSystem> _effect;

    float _side = 1;
    Engine::Tween _leg;
    Vector3 _legEnd{};
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
