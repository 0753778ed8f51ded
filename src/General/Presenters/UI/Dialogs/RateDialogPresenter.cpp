/*
 * Asks for a rating and reports the answer as one signal. Each of the three buttons maps to a
 * fixed result and goes through Answer, which closes the dialog before it sends, so listeners run
 * with the dialog already told to hide.
 */
#include "General/Presenters/UI/Dialogs/RateDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Services/Services.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {
namespace {

// The answers that `PlayerRatedSignal` carries.
constexpr int Rated = 5;
// Closing and rejecting are kept apart, so that listeners can tell a player who put the question
// off from one who refused it.
constexpr int Closed = 0;
constexpr int Rejected = 1;

} // namespace

void RateDialogPresenter::Describe(Engine::Schema<RateDialogPresenter>& schema) {
    using Self = RateDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("googlePlayRateUrl", &Self::_googlePlayRateUrl);
    // Ties the check of the link to the schema, so Rate can open the link without testing it
    // again.
    schema.Expect("an http or https rating link",
                  [](const Self& self) { return Engine::Services::IsWebLink(self._googlePlayRateUrl); });
    schema.Action("Rate", &Self::Rate);
    schema.Action("ClosePopup", &Self::ClosePopup);
    schema.Action("RejectRequest", &Self::RejectRequest);
}

void RateDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<ShowRateDialogSignal, &RateDialogPresenter::OnShowRateDialog>(this);
}

// The result is sent as soon as the link has been passed on for opening; it does not depend on
// what the player then does in the store.
void RateDialogPresenter::Rate() {
    Engine::Services::Current().OpenLink(_googlePlayRateUrl);
    Answer(Rated);
}

void RateDialogPresenter::ClosePopup() {
    Answer(Closed);
}

void RateDialogPresenter::RejectRequest() {
    Answer(Rejected);
}

void RateDialogPresenter::Answer(int result) {
    Hide();
    SignalsManager::Instance().Send(PlayerRatedSignal{.Result = result});
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
