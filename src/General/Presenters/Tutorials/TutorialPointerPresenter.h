#pragma once

#include "General/Presenters/Tutorials/TutorialCalloutPresenter.h"

namespace Vesperlock::Engine {
class Animator;
}

namespace Vesperlock::inline General::inline Signals {
struct TutorialShowPointerSignal;
}

namespace Vesperlock::inline General::inline Presenters {

/// The tutorial's hand, which taps, pinches or drags on the spot it is shown at.
class TutorialPointerPresenter final : public TutorialCalloutPresenter {
public:
    static void Describe(Engine::Schema<TutorialPointerPresenter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowPointer(const TutorialShowPointerSignal& signal);

    Engine::Handle<Engine::Animator> _animator;
};

} // namespace Vesperlock::inline General::inline Presenters
