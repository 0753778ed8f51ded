/*
 * Keeps translated text current in two kinds of label. Both draw when enabled and again whenever
 * the profile changes, and drop their subscriptions when disabled. One writes to the label on its
 * own object and can swap its term for the active location's variant; the other writes to a label
 * reached through a handle.
 */
#include "General/Presenters/UI/Widgets/TranslatedLabels.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void LabelPresenter::Describe(Engine::Schema<LabelPresenter>& schema) {
    schema.Term("translationTerm", &LabelPresenter::_translationTerm).Optional();
    schema.Field("followsLocation", &LabelPresenter::_followsLocation);
}

void LabelPresenter::SetTranslationTerm(std::string term) {
    _translationTerm = std::move(term);
    if (_translationTerm.empty()) {
        // No term means no text, not the text of the term before.
        Owner().GetComponent<Engine::Label>().SetText("");
        return;
    }
    Redraw();
}

// The closing redraw catches up with whatever changed while the label was disabled and heard no
// signals. Only a label that follows the location needs the ready signal, since its resolved term
// can differ from one location to the next.
void LabelPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<ProfileModifiedSignal, &LabelPresenter::Redraw>(this);
    if (_followsLocation) {
        SignalsManager::Instance().AddListener<LocationReadySignal, &LabelPresenter::Redraw>(this);
    }
    Redraw();
}

void LabelPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void LabelPresenter::Redraw() const {
    if (_translationTerm.empty()) {
        return; // A label without a term is the code's to fill, so a language change leaves it alone.
    }
    const std::string term =
        _followsLocation ? LocationsCollection::Instance().ActiveLocationTerm(_translationTerm) : _translationTerm;
    Owner().GetComponent<Engine::Label>().SetText(Engine::Localization::Format(term));
}

void MultilangLabelPresenter::Describe(Engine::Schema<MultilangLabelPresenter>& schema) {
    schema.Term("translationKey", &MultilangLabelPresenter::_translationKey);
    schema.Field("labelRenderer", &MultilangLabelPresenter::_labelRenderer);
}

void MultilangLabelPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<ProfileModifiedSignal, &MultilangLabelPresenter::Redraw>(this);
    Redraw();
}

void MultilangLabelPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

// Uses plain translation where the other presenter uses formatting, so global parameters are not
// filled in here.
void MultilangLabelPresenter::Redraw() const {
    _labelRenderer->SetText(Engine::Localization::Translate(_translationKey));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
