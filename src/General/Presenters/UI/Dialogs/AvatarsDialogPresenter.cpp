/*
 * Lets an element of the avatar list set its avatar in the player's profile, and initializes the
 * panel that holds the list when the dialog wakes.
 */
#include "General/Presenters/UI/Dialogs/AvatarsDialogPresenter.h"

#include "Engine/UI/Image.h"
#include "General/Data/AvatarData.h"
#include "General/Data/ProfileData.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void AvatarPresenter::Describe(Engine::Schema<AvatarPresenter>& schema) {
    schema.Field("viewImage", &AvatarPresenter::_viewImage);
    schema.Action("ApplyAvatar", &AvatarPresenter::ApplyAvatar);
}

// Takes the id from the element's data, which must be set before the action runs.
void AvatarPresenter::ApplyAvatar() const {
    ProfileData::Current().SetAvatar(Data()->Id());
}

void AvatarsDialogPresenter::Describe(Engine::Schema<AvatarsDialogPresenter>& schema) {
    schema.Base<DialogPresenter>();
    schema.Field("avatarsPanelPresenter", &AvatarsDialogPresenter::_avatarsPanelPresenter);
}

void AvatarsDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    _avatarsPanelPresenter->Initialize();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
