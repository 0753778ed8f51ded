/*
 * Shows the result of a won location when LocationSuccessSignal arrives. The listener starts a
 * routine that waits a frame, fills the dialog from the active location and then shows it. Filling
 * sets the rank and bar to their state before the win, sorts the drop into two panels, and queues
 * the tweens that move the bar to the new progress. Continue sends the player to the configured
 * map location and closes the dialog.
 */
#include "General/Presenters/UI/Dialogs/SuccessDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Presenters/Requests.h"
#include "General/Presenters/UI/Dialogs/LocationFlow.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {
namespace {

/// Lets the dialog slide in before the bar moves.
constexpr float ProgressDelay = 0.5f;
// Applies to each fill, so a win without a new level takes 0.5 + 1 = 1.5 and one with a new level
// takes 0.5 + 1 + 1 = 2.5.
constexpr float FillDuration = 1;

} // namespace

void SuccessDialogPresenter::Describe(Engine::Schema<SuccessDialogPresenter>& schema) {
    using Self = SuccessDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("randomDropPanelPresenter", &Self::_randomDropPanelPresenter);
    schema.Field("guaranteeDropPanelPresenter", &Self::_guaranteeDropPanelPresenter);
    schema.Field("progressIndicatorImage", &Self::_progressIndicatorImage);
    schema.Field("progressRankLabel", &Self::_progressRankLabel);
    schema.Field("progressPercentageLabel", &Self::_progressPercentageLabel);
    schema.Id<AudioRecordData>("progressAudioRecordId", &Self::_progressAudioRecordId);
    schema.Action("Continue", &Self::Continue);
}

void SuccessDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    // Both panels are constructed before the listener is added, since a success resets and fills
    // them.
    _randomDropPanelPresenter->Construct();
    _guaranteeDropPanelPresenter->Construct();
    SignalsManager::Instance().AddListener<LocationSuccessSignal, &SuccessDialogPresenter::OnLocationSuccess>(this);
}

void SuccessDialogPresenter::OnLocationSuccess() {
    StartRoutine(SuccessInstructions());
}

Routine SuccessDialogPresenter::SuccessInstructions() {
    // Whoever heard the signal first, the location's new progress is in place by then.
    co_await NextFrame();
    Prepare(LocationsCollection::Instance().RequireActiveLocation());
    Show();
}

void SuccessDialogPresenter::Prepare(const LocationData& location) {
    // Rank and bar start from the previous level, because the tweens only lead on from whatever
    // the bar shows when they begin.
    _progressRankLabel->SetText(Engine::Localization::Translate(RankTerm(location.PreviousLevel())));
    _progressIndicatorImage->SetFillAmount(location.PreviousLevelProgress());
    _progressPercentageLabel->SetText(FormatPercentage(location.LevelProgress()));
    ListDrop();
    AnimateProgress(location);
}

void SuccessDialogPresenter::ListDrop() {
    // The dialog is used again for every success, so entries from an earlier win have to go first.
    _randomDropPanelPresenter->Reset();
    _guaranteeDropPanelPresenter->Reset();
    DropCollection::Instance().GetDrop(_drop);
    for (DropData* drop : _drop) {
        // The pointer cast gives null for a drop that is not a GuaranteeDropData, and such a drop
        // goes to the random panel.
        auto& panel = dynamic_cast<GuaranteeDropData*>(drop) != nullptr ? _guaranteeDropPanelPresenter
                                                                        : _randomDropPanelPresenter;
        panel->AddElement(drop, false);
    }
}

// Builds one or two fills in a single sequence. Going from level 1 at 0.8 to level 2 at 0.3, the
// bar runs 0.8 to 1, jumps to 0, and then runs 0 to 0.3. Within one level only the last fill is
// queued.
void SuccessDialogPresenter::AnimateProgress(const LocationData& location) {
    const Engine::Sequence sequence = Tweens::Sequence(this);
    sequence.SetDelay(ProgressDelay);
    if (location.PreviousLevel() < location.Level()) {
        const Engine::Tween toFull = Tweens::Fill(*_progressIndicatorImage, 1, FillDuration);
        // The new rank appears at the moment the bar empties. The level is captured by value, so
        // the callback does not depend on the location reference. A jump from level 1 to 3 still
        // plays one full fill and goes straight to rank 3.
        sequence.Append(toFull.SetEase(Engine::Ease::Linear).OnComplete(this, [this, level = location.Level()] {
            _progressIndicatorImage->SetFillAmount(0);
            _progressRankLabel->SetText(Engine::Localization::Translate(RankTerm(level)));
        }));
    }
    const Engine::Tween toProgress = Tweens::Fill(*_progressIndicatorImage, location.LevelProgress(), FillDuration);
    sequence.Append(toProgress.SetEase(Engine::Ease::Linear));
    sequence.OnStart(this, [this] { PlaySound(_progressAudioRecordId); });
    // The percentage is read back from the bar, so it follows both fills and starts again from
    // zero after a level gain.
    sequence.OnUpdate(
        this, [this] { _progressPercentageLabel->SetText(FormatPercentage(_progressIndicatorImage->FillAmount())); });
}

void SuccessDialogPresenter::Continue() {
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = GeneralConfig::Current().MapLocationId()});
    Hide();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
