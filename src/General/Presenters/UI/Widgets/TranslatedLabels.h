#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Label;
}

// Labels that follow the profile: its language and, through the parameters, its avatar.
namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Shows a term, with the global parameters applied, in the label on its object; where it follows the location, the
/// term's variant for what the active location plays.
class LabelPresenter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<LabelPresenter>& schema);

    const std::string& TranslationTerm() const { return _translationTerm; }
    void SetTranslationTerm(std::string term);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Redraw() const;

    std::string _translationTerm;
    bool _followsLocation = false;
};

/// Shows a term as it is written.
class MultilangLabelPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<MultilangLabelPresenter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Redraw() const;

    std::string _translationKey;
    Engine::Handle<Engine::Label> _labelRenderer;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
