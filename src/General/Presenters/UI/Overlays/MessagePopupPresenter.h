#pragma once

#include "General/Presenters/UI/FadingCanvas.h"
#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Label;
}

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowMessagePopupSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// What a tutorial says to the player. The game stands still while it shows, and it gives way to any dialog.
class MessagePopupPresenter final : public UIPresenter<> {
public:
    static void Describe(Engine::Schema<MessagePopupPresenter>& schema);

    /// Asks for the popup to go, as a tutorial would; the popup goes on that signal like every step waiting for it.
    void Hide() const;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnGameLoaded();
    void OnShowMessagePopup(const ShowMessagePopupSignal& signal);
    void OnHideMessagePopup();
    /// The anchored position nearest its anchors at which the popup lies wholly on the screen, whatever its pivot.
    Vector2 RestingPosition() const;

    Engine::Handle<Engine::RectTransform> _popupTransform;
    float _animationDuration = 0.2f;
    Engine::Handle<Engine::Label> _messageLabel;
    Engine::Handle<Engine::Label> _titleLabel;
    Engine::Handle<Engine::SceneObject> _continueButton;

    FadingCanvas _canvas;
    /// From the signal that shows it to the one that hides it.
    bool _isShown = false;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
