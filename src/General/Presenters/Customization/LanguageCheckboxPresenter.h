#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Button;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class CheckboxPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline Customization {

/// A box that is ticked while its language is the player's, and makes it so when clicked.
class LanguageCheckboxPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<LanguageCheckboxPresenter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() const;
    void OnClick() const;

    Engine::Handle<CheckboxPresenter> _checkboxPresenter;
    Engine::Handle<Engine::Button> _button;
    std::string _languageCode;
};

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
