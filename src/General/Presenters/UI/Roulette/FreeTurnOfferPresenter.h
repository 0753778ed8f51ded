#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Data {
class BuildingData;
class ProfileData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Signals {
struct BuildingStateChangedSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The map's way to the roulette: a countdown to the next free spin, then a call to spin. Hidden until the roulette's
/// building is repaired.
class FreeTurnOfferPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<FreeTurnOfferPresenter>& schema);

    void OnTap() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnBuildingStateChanged(const BuildingStateChangedSignal& signal) const;
    void UpdateState() const;
    bool IsRepaired() const;

    int _relatedBuildingId = 0;
    Engine::Handle<Engine::SceneObject> _container;
    Engine::Handle<Engine::Label> _timerLabel;
    Engine::Handle<Engine::Label> _rotateLabel;

    const ProfileData* _profileData = nullptr;
    const BuildingData* _buildingData = nullptr;
    /// Whole seconds.
    int _rouletteReloadTime = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
