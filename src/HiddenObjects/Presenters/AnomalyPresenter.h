#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Signals {
struct UseBoosterSignal;
}

namespace Vesperlock::HiddenObjects::inline Presenters {

/// What haunts a room while the location's anomaly is this one. Its booster lifts it for a while. Showing and
/// hiding switch only the visuals, so that the view keeps hearing its signals.
class AnomalyPresenter : public Presenter<> {
public:
    static void Describe(Engine::Schema<AnomalyPresenter>& schema);

    bool IsVisible() const;

protected:
    virtual void Show();
    virtual void Hide();

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCompleteLocationLoading();
    void OnChangeLocation();
    void OnUseBooster(const UseBoosterSignal& signal);
    bool IsActiveAnomaly() const;
    Routine LiftInstructions();

    int _boosterId = 0;
    int _anomalyId = 0;
    Engine::Handle<Engine::Transform> _container;
    float _disableDuration = 15;
};

} // namespace Vesperlock::HiddenObjects::inline Presenters
