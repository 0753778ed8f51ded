/*
 * Answers a TutorialShowPointerSignal by setting off the gestures it asks for and then sliding the
 * hand in at the signal's position. The sliding belongs to the base callout, and the signal is
 * listened for only between OnEnable and OnDisable.
 */
#include "General/Presenters/Tutorials/TutorialPointerPresenter.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Content/Schema.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void TutorialPointerPresenter::Describe(Engine::Schema<TutorialPointerPresenter>& schema) {
    schema.Base<TutorialCalloutPresenter>();
    schema.Field("animator", &TutorialPointerPresenter::_animator);
}

void TutorialPointerPresenter::OnEnable() {
    TutorialCalloutPresenter::OnEnable();
    SignalsManager::Instance().AddListener<&TutorialPointerPresenter::OnShowPointer>(this);
}

void TutorialPointerPresenter::OnDisable() {
    TutorialCalloutPresenter::OnDisable();
    SignalsManager::Instance().RemoveListener<&TutorialPointerPresenter::OnShowPointer>(this);
}

// The flags are checked one by one, so a signal may set several triggers, or none, and the hand
// then just slides in.
void TutorialPointerPresenter::OnShowPointer(const TutorialShowPointerSignal& signal) {
    if (signal.PlayTapAnimation) {
        _animator->SetTrigger("Tap");
    }
    if (signal.PlayZoomAnimation) {
        _animator->SetTrigger("Zoom");
    }
    if (signal.PlayDragAnimation) {
        _animator->SetTrigger("Drag");
    }
    // Nothing waits for the end of the slide, and no input is locked for it.
    SlideIn(signal.Position, [] {});
}

} // namespace Vesperlock::inline General::inline Presenters
