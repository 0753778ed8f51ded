#pragma once

#include "General/Presenters/Tutorials/TutorialCalloutPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
class RectTransform;
class Transform;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Signals {
struct TutorialShowMessageSignal;
}

namespace Vesperlock::inline General::inline Presenters {

/// The tutorial's speech bubble, its tail at the spot it is shown at. No touch counts while it slides in.
class TutorialMessagePopupPresenter final : public TutorialCalloutPresenter {
public:
    static constexpr int InputLockKey = 2000;

    static void Describe(Engine::Schema<TutorialMessagePopupPresenter>& schema);

    /// Whether the bubble fits above a spot, in the interface camera's world, or hangs below it.
    static bool FitsAbove(Vector3 spot);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowMessage(const TutorialShowMessageSignal& signal);
    /// The spot that the tail points at, with the bubble hung to suit it and the interface's `target`, if any.
    Vector3 Place(Vector3 spot, const Engine::RectTransform* target);
    /// Below its spot, with the tail turned up, when there is no room above it.
    void HangBelow(bool hangs);

    Engine::Handle<Engine::Label> _messageLabel;
    /// The plate and its tail, mirrored when the bubble hangs.
    Engine::Handle<Engine::Transform> _frame;
    /// What a tap on the bubble lands on.
    Engine::Handle<Engine::Image> _plate;
    bool _hangs = false;
};

} // namespace Vesperlock::inline General::inline Presenters
