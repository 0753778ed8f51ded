/*
 * Presents a location and takes the player into it once the price is paid. The show signal stores
 * the location, and the helpers that follow read it from there to fill in progress, hints, drops,
 * rewards and requirements before the dialog opens. Play withdraws the requirements, and on
 * success hands over to a routine that waits, changes the location and closes the dialog. The
 * panels are initialized on waking, ahead of their first use.
 */
#include "General/Presenters/UI/Dialogs/LocationDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/HintsModesCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Extensions/RequirementsExtensions.h"
#include "General/Presenters/Requests.h"
#include "General/Presenters/UI/Dialogs/LocationFlow.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {
namespace {

/// The dialog stays on screen this long after paying, so that the player sees the price go.
constexpr float PaidPause = 1;

} // namespace

void LocationDialogPresenter::Describe(Engine::Schema<LocationDialogPresenter>& schema) {
    using Self = LocationDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("requirementsPanelPresenter", &Self::_requirementsPanelPresenter);
    schema.Field("dropPanelPresenter", &Self::_dropPanelPresenter);
    schema.Field("rewardPanelPresenter", &Self::_rewardPanelPresenter);
    schema.Field("previewImage", &Self::_previewImage);
    schema.Field("progressIndicatorImage", &Self::_progressIndicatorImage);
    schema.Field("hintsModeImage", &Self::_hintsModeImage);
    schema.Field("hintsModeBackgroundImage", &Self::_hintsModeBackgroundImage);
    schema.Field("titleLabel", &Self::_titleLabel);
    schema.Field("progressRankLabel", &Self::_progressRankLabel);
    schema.Field("progressPercentageLabel", &Self::_progressPercentageLabel);
    schema.Id<LocationData>("tutorialLocationId", &Self::_tutorialLocationId);
    schema.Field("tutorialArrow", &Self::_tutorialArrow);
    schema.Action("Play", &Self::Play);
}

void LocationDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<&LocationDialogPresenter::OnShowLocationDialog>(this);
    _requirementsPanelPresenter->Initialize();
    _dropPanelPresenter->Initialize();
    _rewardPanelPresenter->Initialize();
}

void LocationDialogPresenter::OnShowLocationDialog(const ShowLocationDialogSignal& signal) {
    // Stored first, because ShowProgress, ShowHintsMode and ListDrop all work on it.
    _locationData = &LocationsCollection::Instance().GetLocationById(signal.LocationId);
    _previewImage->SetSprite(_locationData->Preview());
    _titleLabel->SetText(Engine::Localization::Translate(_locationData->Name()));
    ShowProgress();
    ShowHintsMode();

    ListDrop();
    ListRewards(*_rewardPanelPresenter, _locationData->Reward());
    ListItemRequirements(*_requirementsPanelPresenter, _locationData->Requirements());

    // Needs both: the tutorial location, and no progress in it yet. The arrow is set on each
    // opening, so it goes off again for other locations.
    _tutorialArrow->SetActive(signal.LocationId == _tutorialLocationId && _locationData->Progress() == 0);
    Show();
}

void LocationDialogPresenter::ShowProgress() const {
    _progressRankLabel->SetText(Engine::Localization::Translate(RankTerm(_locationData->Level())));
    // The label and the bar take the same fraction: at 0.25 the label reads 25% and the bar is a
    // quarter full.
    _progressPercentageLabel->SetText(FormatPercentage(_locationData->LevelProgress()));
    _progressIndicatorImage->SetFillAmount(_locationData->LevelProgress());
}

void LocationDialogPresenter::ShowHintsMode() const {
    const bool hasHints = !_locationData->Hints().empty();
    _hintsModeImage->SetEnabled(hasHints);
    _hintsModeBackgroundImage->SetEnabled(hasHints);
    if (hasHints) {
        // The mode is looked up only when there are hints, so a location without them needs no
        // valid one. The native size is applied after the sprite because it comes from the sprite.
        _hintsModeImage->SetSprite(HintsModesCollection::Instance().Require(_locationData->HintsMode()).Icon());
        _hintsModeImage->SetNativeSize();
    }
}

void LocationDialogPresenter::ListDrop() {
    // The panel and the list still hold the drops of the location shown before.
    _dropPanelPresenter->Reset();
    _dropItems.clear();
    for (const int itemId : _locationData->DropItems()) {
        const ItemData& item = ItemsCollection::Instance().Require(itemId);
        // An item has to pass both tests: one with a drop chance of 5 is still left out if its
        // group is NoDrop.
        if (item.DropChance() > 0 && item.DropGroup() != ItemDropGroup::NoDrop) {
            _dropItems.push_back(&item);
        }
    }
    ListLikeliestFirst(*_dropPanelPresenter, _dropItems);
}

bool LocationDialogPresenter::Hide() {
    // The arrow goes as the slide-out begins, not at its end. Since Hide is virtual, this also
    // covers Close and the signal that hides all dialogs.
    _tutorialArrow->SetActive(false);
    return DialogPresenter::Hide();
}

void LocationDialogPresenter::Play() {
    // A refused withdrawal shows its error and leaves the dialog open, with no routine started.
    if (ErrorData error; !RequirementsExtensions::Withdraw(_locationData->Requirements(), error)) {
        ShowRefusal(error);
        return;
    }
    // Locks the game for the wait in PlayInstructions, when no slide of the base class is holding
    // it.
    GameSessionData::Current().Lock(Hash());
    StartRoutine(PlayInstructions());
}

Routine LocationDialogPresenter::PlayInstructions() {
    co_await Seconds(PaidPause);
    // The request goes out before Hide, so the location change is already under way when the
    // dialog starts to leave.
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = _locationData->Id()});
    Hide();
    co_await NextFrame();
    GameSessionData::Current().Unlock(Hash());
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
