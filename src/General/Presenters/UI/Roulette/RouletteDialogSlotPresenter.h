#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class RewardData;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// One slot of the wheel: a prize and its chance.
class RouletteDialogSlotPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<RouletteDialogSlotPresenter>& schema);

    /// A weight from 0 to 1.
    float DropChance() const { return _dropChance; }
    const RewardData& Reward() const { return *_reward; }
    /// Grants the prize, to be flown in on the map.
    void CollectReward() const;

private:
    void OnWake() override;
    void OnGameLoaded() const;

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Label> _countLabel;
    const RewardData* _reward = nullptr;
    float _dropChance = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
