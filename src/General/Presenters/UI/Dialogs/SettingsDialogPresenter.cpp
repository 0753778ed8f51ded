/*
 * Shows the profile's music and sound switches and its UID, and opens the privacy policy. Refresh
 * is the one place that copies the profile into the widgets; it runs before each opening by signal
 * and again on profile changes while the component is enabled. The toggles go the other way and
 * write only to the profile.
 */
#include "General/Presenters/UI/Dialogs/SettingsDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Services/Services.h"
#include "Engine/Text/Label.h"
#include "General/Data/ProfileData.h"
#include "General/Presenters/UI/Widgets/CheckboxPresenter.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/ShowSettingsDialogSignal.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void SettingsDialogPresenter::Describe(Engine::Schema<SettingsDialogPresenter>& schema) {
    using Self = SettingsDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("musicCheckboxPresenter", &Self::_musicCheckboxPresenter);
    schema.Field("soundCheckboxPresenter", &Self::_soundCheckboxPresenter);
    schema.Term("uidTranslationTerm", &Self::_uidTranslationTerm);
    schema.Field("uidLabel", &Self::_uidLabel);
    schema.Field("privacyPolicyUrl", &Self::_privacyPolicyUrl);
    schema.Expect("an http or https privacy-policy link",
                  [](const Self& self) { return Engine::Services::IsWebLink(self._privacyPolicyUrl); });
    schema.Action("ToggleMusicState", &Self::ToggleMusicState);
    schema.Action("ToggleSoundState", &Self::ToggleSoundState);
    schema.Action("OnShowPrivacyPolicy", &Self::OnShowPrivacyPolicy);
}

void SettingsDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<ShowSettingsDialogSignal, &SettingsDialogPresenter::OnShowSettingsDialog>(
        this);
}

// Pairs with OnDisable, which names the same signal and method. A handler added here and not
// removed there would pile up each time the component is enabled.
void SettingsDialogPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<ProfileModifiedSignal, &SettingsDialogPresenter::Refresh>(this);
}

void SettingsDialogPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<ProfileModifiedSignal, &SettingsDialogPresenter::Refresh>(this);
}

void SettingsDialogPresenter::OnShowSettingsDialog() {
    // Needed before showing, because changes made to the profile while the component was disabled
    // did not reach Refresh.
    Refresh();
    Show();
}

void SettingsDialogPresenter::Refresh() {
    const ProfileData& profile = ProfileData::Current();
    _musicCheckboxPresenter->SetChecked(profile.PlayMusic());
    _soundCheckboxPresenter->SetChecked(profile.PlaySounds());
    // The result of find is used without a check, so LocalizationParamUID must already be a key of
    // _localizationParams. Only its value is replaced, ready for the Format call below.
    _localizationParams.find(LocalizationParamUID)->second = profile.UID();
    _uidLabel->SetText(Engine::Localization::Format(_uidTranslationTerm, _localizationParams));
}

// Flips the stored value and leaves the checkbox alone; the checkbox follows when Refresh next
// reads the profile.
void SettingsDialogPresenter::ToggleMusicState() const {
    ProfileData& profile = ProfileData::Current();
    profile.SetPlayMusic(!profile.PlayMusic());
}

// Works as ToggleMusicState does, on the separate sound setting.
void SettingsDialogPresenter::ToggleSoundState() const {
    ProfileData& profile = ProfileData::Current();
    profile.SetPlaySounds(!profile.PlaySounds());
}

void SettingsDialogPresenter::OnShowPrivacyPolicy() const {
    Engine::Services::Current().OpenLink(_privacyPolicyUrl);
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
