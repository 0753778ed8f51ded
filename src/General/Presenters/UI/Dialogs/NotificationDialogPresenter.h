/*
 * Declares a message dialog that is driven wholly by one signal. It adds no public way to open it
 * with a text; the private handler dresses the handles below and then shows the dialog.
 */
#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowNotificationDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// A short message with an optional icon: a refusal, or good news with festive trimmings.
class NotificationDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<NotificationDialogPresenter>& schema);

private:
    void OnWake() override;
    void OnShowNotificationDialog(const ShowNotificationDialogSignal& signal);

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Image> _decorLeftImage;
    Engine::Handle<Engine::Image> _decorRightImage;
    Engine::Handle<Engine::Label> _messageLabel;
    Engine::Handle<Engine::Label> _titleLabel;
    // Gives access to the message label's rectangle, whose left offset depends on whether there is
    // an icon.
    Engine::Handle<Engine::RectTransform> _messageLabelTransform;
    // Switched together with _iconImage, so that no empty frame is left beside a plain message.
    Engine::Handle<Engine::SceneObject> _iconContainer;
    Engine::Handle<Engine::SceneObject> _shineEffect;
    Engine::Handle<Engine::SceneObject> _glowEffect;
    std::string _notEnoughItemsErrorTerm;
    std::string _titleTerm;
    int _notificationAudioRecordId = 0;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
