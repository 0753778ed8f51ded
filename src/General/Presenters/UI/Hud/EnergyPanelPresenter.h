#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Animator;
class Image;
class Label;
class ParticleSystem;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class EnergyItemData;
class ProfileData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// The player's energy, and while it is below the most, the time to the next point.
class EnergyPanelPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<EnergyPanelPresenter>& schema);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnCountChanged(int delta) const;
    void UpdateAmount() const;

    Engine::Handle<Engine::Image> _progressBarImage;
    Engine::Handle<Engine::Label> _amountLabel;
    Engine::Handle<Engine::Label> _timerLabel;
    Engine::Handle<Engine::Animator> _animator;
    Engine::Handle<Engine::ParticleSystem> _spendEffect;
    int _energyItemId = 0;

    EnergyItemData* _energyItemData = nullptr;
    const ProfileData* _profileData = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
