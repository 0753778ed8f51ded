/*
 * Ties a tick box to the language in the profile. The tick is worked out from the profile in
 * Refresh and not stored here: a click writes only to the profile, and the box is redrawn when a
 * ProfileModifiedSignal arrives.
 */
#include "General/Presenters/Customization/LanguageCheckboxPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/UI/Button.h"
#include "General/Data/ProfileData.h"
#include "General/Presenters/UI/Widgets/CheckboxPresenter.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline Customization {

void LanguageCheckboxPresenter::Describe(Engine::Schema<LanguageCheckboxPresenter>& schema) {
    using Self = LanguageCheckboxPresenter;
    schema.Field("checkboxPresenter", &Self::_checkboxPresenter);
    schema.Field("button", &Self::_button);
    // Needed in both directions: the tick is compared with it, and a click writes it to the
    // profile.
    schema.Field("languageCode", &Self::_languageCode).Required();
}

void LanguageCheckboxPresenter::OnEnable() {
    // The language may have changed while the box was disabled and heard no signal.
    Refresh();
    _button->OnClick.Add<&LanguageCheckboxPresenter::OnClick>(this);
    SignalsManager::Instance().AddListener<ProfileModifiedSignal, &LanguageCheckboxPresenter::Refresh>(this);
}

void LanguageCheckboxPresenter::OnDisable() {
    // Both subscriptions are undone, so that enabling again does not double them.
    _button->OnClick.Remove<&LanguageCheckboxPresenter::OnClick>(this);
    SignalsManager::Instance().RemoveListeners(this);
}

void LanguageCheckboxPresenter::Refresh() const {
    _checkboxPresenter->SetChecked(ProfileData::Current().LanguageCode() == _languageCode);
}

void LanguageCheckboxPresenter::OnClick() const {
    ProfileData::Current().SetLanguageCode(_languageCode);
}

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
