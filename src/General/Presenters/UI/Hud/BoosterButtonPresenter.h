#pragma once

#include "General/Data/TutorialAnchor.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Button;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class BoosterData;
class ItemData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Pays for one use of a booster and fires it, or leads to the store when the player has none left.
class BoosterButtonPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<BoosterButtonPresenter>& schema);

    void Boost() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateCount() const;
    void UpdateState() const;

    int _boosterId = 0;
    Engine::Handle<Engine::Label> _countLabel;
    Engine::Handle<Engine::Transform> _centerTransform;
    int _storeCategory = 0;
    int _useAudioRecordId = 0;

    TutorialAnchor _tutorialPointData;
    Engine::Handle<Engine::Button> _button;
    BoosterData* _boosterData = nullptr;
    ItemData* _itemData = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
