/*
 * Declares a dialog that holds checkbox presenters for music and sound, a label with its
 * translation term for the id, and the address of the privacy policy. The toggles and the policy
 * action are public, while the wake, enable and disable hooks and the refresh stay private.
 */
#pragma once

#include "Engine/Localization/Parameters.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class CheckboxPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// Music and sound on or off, the language, the player's id and the privacy policy.
class SettingsDialogPresenter final : public DialogPresenter {
public:
    static constexpr std::string_view LocalizationParamUID = "UID";

    static void Describe(Engine::Schema<SettingsDialogPresenter>& schema);

    void ToggleMusicState() const;
    void ToggleSoundState() const;
    void OnShowPrivacyPolicy() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShowSettingsDialog();
    void Refresh();

    Engine::Handle<CheckboxPresenter> _musicCheckboxPresenter;
    Engine::Handle<CheckboxPresenter> _soundCheckboxPresenter;
    std::string _uidTranslationTerm;
    Engine::Handle<Engine::Label> _uidLabel;
    std::string _privacyPolicyUrl;
    // The UID key is present from construction with an empty text. The constant is only a view, so
    // the map gets its own std::string copy as key.
    Engine::TextParameters _localizationParams{{std::string(LocalizationParamUID), ""}};
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
