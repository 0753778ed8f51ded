#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class ItemData;
class LocationData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowLocationDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class DropItemsPanelPresenter;
class ItemRequirementsPanelPresenter;
class RewardPanelPresenter;
} // namespace Vesperlock::inline General::inline Presenters::inline UI

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// The card of a location building: what the place is like, what it gives and what it costs. Play pays and goes in.
class LocationDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<LocationDialogPresenter>& schema);

    bool Hide() override;
    void Play();
    /// The location shown last.
    const LocationData* Location() const { return _locationData; }

private:
    void OnWake() override;
    void OnShowLocationDialog(const ShowLocationDialogSignal& signal);
    void ShowProgress() const;
    void ShowHintsMode() const;
    void ListDrop();
    Routine PlayInstructions();

    Engine::Handle<ItemRequirementsPanelPresenter> _requirementsPanelPresenter;
    Engine::Handle<DropItemsPanelPresenter> _dropPanelPresenter;
    Engine::Handle<RewardPanelPresenter> _rewardPanelPresenter;
    Engine::Handle<Engine::Image> _previewImage;
    Engine::Handle<Engine::Image> _progressIndicatorImage;
    Engine::Handle<Engine::Image> _hintsModeImage;
    Engine::Handle<Engine::Image> _hintsModeBackgroundImage;
    Engine::Handle<Engine::Label> _titleLabel;
    Engine::Handle<Engine::Label> _progressRankLabel;
    Engine::Handle<Engine::Label> _progressPercentageLabel;
    /// The first location, for which the arrow shows the way until it is won.
    int _tutorialLocationId = 0;
    Engine::Handle<Engine::SceneObject> _tutorialArrow;

    std::vector<const ItemData*> _dropItems;
    LocationData* _locationData = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
