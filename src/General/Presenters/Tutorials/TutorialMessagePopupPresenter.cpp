#include "General/Presenters/Tutorials/TutorialMessagePopupPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void TutorialMessagePopupPresenter::Describe(Engine::Schema<TutorialMessagePopupPresenter>& schema) {
    schema.Base<TutorialCalloutPresenter>();
    schema.Field("messageLabel", &TutorialMessagePopupPresenter::_messageLabel);
}

void TutorialMessagePopupPresenter::OnEnable() {
    TutorialCalloutPresenter::OnEnable();
    SignalsManager::Instance().AddListener<&TutorialMessagePopupPresenter::OnShowMessage>(this);
}

void TutorialMessagePopupPresenter::OnDisable() {
    TutorialCalloutPresenter::OnDisable();
    SignalsManager::Instance().RemoveListener<&TutorialMessagePopupPresenter::OnShowMessage>(this);
}

void TutorialMessagePopupPresenter::OnShowMessage(const TutorialShowMessageSignal& signal) {
    GameSessionData::Current().LockInput(InputLockKey);
    _messageLabel->SetText(signal.Message);
    SlideIn(signal.Position, [] { GameSessionData::Current().UnlockInput(InputLockKey); });
}

} // namespace Vesperlock::inline General::inline Presenters
