/*
 * Turns a back request into a click on the object's own button, unless the button is missing or
 * not interactable, or the session is locked.
 */
#include "General/Presenters/UI/Widgets/BackButtonPresenter.h"

#include "Engine/UI/Button.h"
#include "General/Data/GameSessionData.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void BackButtonPresenter::OnWake() {
    _button = &Owner().GetComponent<Engine::Button>();
}

void BackButtonPresenter::OnBack() {
    if (_button && _button->IsInteractable() && !GameSessionData::Current().Locked()) {
        _button->Click();
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
