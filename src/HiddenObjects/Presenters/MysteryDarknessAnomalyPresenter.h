#pragma once

#include "HiddenObjects/Presenters/AnomalyPresenter.h"

namespace Vesperlock::HiddenObjects::inline Presenters {

/// Night over the whole room but for a pool of light that the player drags about; near the edges of the screen the
/// light pans the room.
class MysteryDarknessAnomalyPresenter final : public AnomalyPresenter {
public:
    static void Describe(Engine::Schema<MysteryDarknessAnomalyPresenter>& schema);

private:
    void Show() override;
    void Hide() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnLocationSuccess();

    Engine::Handle<Engine::Transform> _pointTransform;
    /// Of the light at scale 1, as a share of the screen's height.
    float _radius = 0.18f;
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
