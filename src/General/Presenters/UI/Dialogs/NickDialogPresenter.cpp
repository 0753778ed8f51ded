/*
 * Lets the player edit the profile's nick in a text field. Show copies the nick into the field,
 * and ApplyNick writes the field back and closes.
 */
#include "General/Presenters/UI/Dialogs/NickDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/TextField.h"
#include "General/Data/ProfileData.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void NickDialogPresenter::Describe(Engine::Schema<NickDialogPresenter>& schema) {
    schema.Base<DialogPresenter>();
    schema.Field("inputField", &NickDialogPresenter::_inputField);
    schema.Action("ApplyNick", &NickDialogPresenter::ApplyNick);
}

bool NickDialogPresenter::Show() {
    // Filled on each Show, so text typed earlier but not applied does not come back.
    _inputField->SetText(ProfileData::Current().Nick());
    return DialogPresenter::Show();
}

void NickDialogPresenter::ApplyNick() {
    ProfileData::Current().SetNick(_inputField->Text());
    Hide();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
