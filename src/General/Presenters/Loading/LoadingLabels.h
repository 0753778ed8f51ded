#pragma once

#include "General/Presenters/Presenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// Shows another tip each time the loading screen comes up.
class HintsPanelPresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<HintsPanelPresenter>& schema);

private:
    void OnEnable() override;

    Engine::Handle<Engine::SceneObject> _block;
    Engine::Handle<Engine::Label> _hintLabel;
    std::vector<std::string> _hintsTerms;
    /// Authored for the first showing, which comes before the player's language is known.
    bool _showHint = false;
};

/// Puts the game's version into the label on its object.
class BuildVersionLabelPresenter final : public Presenter<> {
    void OnWake() override;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
