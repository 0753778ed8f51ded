/*
 * Runs the life of a modal dialog: the slide in, the time it stays open and the slide out. Show
 * and Hide each lock the game and input, start a tween, and leave the rest to the tween's
 * completion. The state of the canvas decides what Visible reports, and with it which calls are
 * refused, while a shared list tells who is open and not yet closing. The pause lasts from Show to
 * the end of the slide-out, longer than the lock, which covers just the slides.
 */
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/RunState.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/UIManager.h"
#include "General/Presenters/Requests.h"
#include "General/Presenters/UI/Widgets/BackButtonPresenter.h"
#include "General/Signals/AnalyticsSignal.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {
namespace {

constexpr Vector2 SlideWay{0, 300};
constexpr float SoundDelay = 0.1f;

// A dialog is in here at most once, since Show adds it only when it is not visible and Hide takes
// it out before it can become invisible.
struct OpenedDialogsList : std::vector<Engine::Handle<DialogPresenter>> {};

} // namespace

void DialogPresenter::Describe(Engine::Schema<DialogPresenter>& schema) {
    schema.Field("analyticsName", &DialogPresenter::_analyticsName).Required();
    schema.Field("companion", &DialogPresenter::_companion).Optional();
    schema.Field("dialogTransform", &DialogPresenter::_dialogTransform);
    schema.Field("animationDuration", &DialogPresenter::_animationDuration).AtLeast(0);
    schema.Field("visiblePosition", &DialogPresenter::_visiblePosition);
    schema.Id<AudioRecordData>("showAudioRecordId", &DialogPresenter::_showAudioRecordId);
    schema.Action("Close", &DialogPresenter::Close);
}

bool DialogPresenter::HasAnyDialogOpened() {
    return !Engine::RunState<OpenedDialogsList>().empty();
}

void DialogPresenter::OnWake() {
    _canvas.Attach(Owner());
    if (_companion) {
        _hoverCanvas.Attach(*_companion);
    }
    _dialogTransform->SetAnchoredPosition(SlideWay);
    SignalsManager::Instance().AddListener<HideAllDialogsSignal, &DialogPresenter::OnHideAllDialogs>(this);
}

bool DialogPresenter::Show() {
    if (Visible()) {
        return false;
    }
    HoldStill(true);
    GameSessionData::Current().Pause(Hash());
    SwitchCanvases(true);
    // The dialog comes from below: with the default position of (0, -50) it moves from (0, -350)
    // to (0, -50).
    Slide(_visiblePosition - SlideWay, _visiblePosition, 1).OnComplete(this, [this] {
        // Hide may have been called during the slide-in. The lock then belongs to the running
        // slide-out, and must outlast this completion.
        HoldStill(_slideOut.IsActive());
        Report("shown");
    });
    PlaySound(_showAudioRecordId, SoundDelay);

    Engine::RunState<OpenedDialogsList>().emplace_back(this);
    for (auto* button : Owner().FindComponentsInChildren<BackButtonPresenter>()) {
        if (button->IsRunning()) {
            UIManager::Instance().AddBackHandler(button);
        }
    }
    return true;
}

bool DialogPresenter::Hide() {
    if (!Visible()) {
        return false;
    }
    HoldStill(true);
    // The end of an earlier slide-out would let the dialog open again, only to be closed by this one.
    _slideOut.Kill();
    // The canvases stay on until the slide ends, so Visible holds and a Show in the meantime is
    // refused. With the default position the dialog leaves upwards, from (0, -50) to (0, 250).
    _slideOut = Slide(_visiblePosition, _visiblePosition + SlideWay, 0).OnComplete(this, [this] {
        SwitchCanvases(false);
        HoldStill(false);
        GameSessionData::Current().Resume(Hash());
        Report("hidden");
    });

    // Done at once rather than at the end of the slide, so HasAnyDialogOpened ignores a dialog
    // that is on its way out.
    std::erase(Engine::RunState<OpenedDialogsList>(), this);
    for (auto* button : Owner().FindComponentsInChildren<BackButtonPresenter>()) {
        UIManager::Instance().RemoveBackHandler(button);
    }
    return true;
}

void DialogPresenter::SwitchCanvases(bool on) {
    _canvas.SetOn(on);
    _hoverCanvas.SetOn(on);
}

// Both locks are taken and released under this dialog's own hash, which tells them from the locks
// of other holders.
void DialogPresenter::HoldStill(bool hold) const {
    auto& session = GameSessionData::Current();
    if (hold) {
        session.Lock(Hash());
        session.LockInput(Hash());
    } else {
        session.Unlock(Hash());
        session.UnlockInput(Hash());
    }
}

// Sets the starting position and alpha at once, then moves and fades together. The alpha starts at
// the opposite end: fading to 1 begins at 0, fading to 0 begins at 1.
Engine::Tween DialogPresenter::Slide(Vector2 from, Vector2 to, float toAlpha) {
    _canvas.Group().SetAlpha(1 - toAlpha);
    _dialogTransform->SetAnchoredPosition(from);
    return Tweens::Sequence(this)
        .Append(Tweens::AnchoredMove(*_dialogTransform, to, _animationDuration))
        .Join(Tweens::Fade(_canvas.Group(), toAlpha, _animationDuration));
}

void DialogPresenter::Report(std::string_view what) const {
    SignalsManager::Instance().Send(AnalyticsSignal(fmt::format("dialog_{}_{}", _analyticsName, what)));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
