/*
 * Fills two kinds of label: a hint picked at random on each enabling, and the application's
 * version, written once on wake.
 */
#include "General/Presenters/Loading/LoadingLabels.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void HintsPanelPresenter::Describe(Engine::Schema<HintsPanelPresenter>& schema) {
    schema.Field("block", &HintsPanelPresenter::_block);
    schema.Field("hintLabel", &HintsPanelPresenter::_hintLabel);
    schema.Term("hintsTerms", &HintsPanelPresenter::_hintsTerms);
    schema.Field("showHint", &HintsPanelPresenter::_showHint);
    // OnEnable takes an element without checking for an empty list, so it relies on this.
    schema.Expect("at least one tip", [](const HintsPanelPresenter& panel) { return !panel._hintsTerms.empty(); });
}

void HintsPanelPresenter::OnEnable() {
    const int tip = Engine::Random::Shared().Range(0, static_cast<int>(_hintsTerms.size()));
    _hintLabel->SetText(Engine::Localization::Translate(_hintsTerms[tip]));
    // A false _showHint hides the block for one enabling only, since the next line sets it to true
    // for those that follow.
    _block->SetActive(_showHint);
    _showHint = true;
}

void BuildVersionLabelPresenter::OnWake() {
    Owner().GetComponent<Engine::Label>().SetText(fmt::format("v{}", Engine::Application::Version()));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
