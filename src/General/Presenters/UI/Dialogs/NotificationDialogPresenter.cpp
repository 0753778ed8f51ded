/*
 * Lays out one reusable message dialog from the signal that opens it. The title comes from a term
 * set on the dialog, while the message is shown just as the signal carries it. The handler sets
 * the icon, the text margin and the decorations both ways on every signal, because the same
 * objects serve all messages and would otherwise keep the look of the last one.
 */
#include "General/Presenters/UI/Dialogs/NotificationDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void NotificationDialogPresenter::Describe(Engine::Schema<NotificationDialogPresenter>& schema) {
    using Self = NotificationDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("iconImage", &Self::_iconImage);
    schema.Field("decorLeftImage", &Self::_decorLeftImage);
    schema.Field("decorRightImage", &Self::_decorRightImage);
    schema.Field("messageLabel", &Self::_messageLabel);
    schema.Field("titleLabel", &Self::_titleLabel);
    schema.Field("messageLabelTransform", &Self::_messageLabelTransform);
    schema.Field("iconContainer", &Self::_iconContainer);
    schema.Field("shineEffect", &Self::_shineEffect);
    schema.Field("glowEffect", &Self::_glowEffect);
    schema.Term("notEnoughItemsErrorTerm", &Self::_notEnoughItemsErrorTerm).Optional();
    schema.Term("titleTerm", &Self::_titleTerm);
    schema.Id<AudioRecordData>("notificationAudioRecordId", &Self::_notificationAudioRecordId).Optional();
}

void NotificationDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    SignalsManager::Instance().AddListener<&NotificationDialogPresenter::OnShowNotificationDialog>(this);
}

void NotificationDialogPresenter::OnShowNotificationDialog(const ShowNotificationDialogSignal& signal) {
    _titleLabel->SetText(Engine::Localization::Translate(_titleTerm));
    _messageLabel->SetText(signal.Message);

    // A null icon means a message without one: the image and its container are switched off, and
    // the text takes their room.
    const bool hasIcon = signal.Icon != nullptr;
    _iconImage->SetEnabled(hasIcon);
    _iconImage->SetSprite(signal.Icon);
    _iconContainer->SetActive(hasIcon);
    // Only the lower-left offset changes: x is 240 beside an icon and 30 without one, y stays 50.
    // The upper-right offset is read back and passed on unchanged, so the right and top edges stay
    // where the scene put them.
    _messageLabelTransform->SetOffsets({hasIcon ? 240 : 30, 50}, _messageLabelTransform->OffsetMax());

    _decorLeftImage->SetEnabled(signal.IsGlad);
    _decorRightImage->SetEnabled(signal.IsGlad);
    _glowEffect->SetActive(signal.IsGlad);
    _shineEffect->SetActive(signal.IsGlad);
    Show();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
