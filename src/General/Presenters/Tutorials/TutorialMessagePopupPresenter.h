#pragma once

#include "General/Presenters/Tutorials/TutorialCalloutPresenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Signals {
struct TutorialShowMessageSignal;
}

namespace Vesperlock::inline General::inline Presenters {

/// The tutorial's speech bubble. No touch counts while it slides in.
class TutorialMessagePopupPresenter final : public TutorialCalloutPresenter {
public:
    static constexpr int InputLockKey = 2000;

    static void Describe(Engine::Schema<TutorialMessagePopupPresenter>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowMessage(const TutorialShowMessageSignal& signal);

    Engine::Handle<Engine::Label> _messageLabel;
};

} // namespace Vesperlock::inline General::inline Presenters
