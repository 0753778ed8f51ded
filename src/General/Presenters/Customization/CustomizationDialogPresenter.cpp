/*
 * Runs the dialog in which the player picks an avatar, wear and a nick. Wear elements are built
 * once, when the game has loaded, and filtering afterwards only decides which of them show.
 * Changes go straight into the profile; a modified signal then comes back here, refreshes the list
 * and marks the visit as changed. Hiding the dialog reports completion only if that mark is set.
 */
#include "General/Presenters/Customization/CustomizationDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextField.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/ScrollView.h"
#include "General/Data/CategoryData.h"
#include "General/Data/Collections/AvatarsCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Items/WearItemData.h"
#include "General/Data/ProfileData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/Customization/CustomizationFilterCategoryButtonPresenter.h"
#include "General/Presenters/Customization/WearPresenter.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline Customization {

void CustomizationDialogPresenter::Describe(Engine::Schema<CustomizationDialogPresenter>& schema) {
    using Self = CustomizationDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("wearsPanelPresenter", &Self::_wearsPanelPresenter);
    schema.Id<CategoryData>("wearCategories", &Self::_wearCategories);
    schema.Id<CategoryData>("defaultCategory", &Self::_defaultCategory);
    schema.Field("wearsListScrollRect", &Self::_wearsListScrollRect);
    schema.Field("wearsListContentTransform", &Self::_wearsListContentTransform);
    schema.Field("filterButtonsPresenters", &Self::_filterButtonsPresenters);
    schema.Field("noWearLabel", &Self::_noWearLabel);
    schema.Field("avatarImage", &Self::_avatarImage);
    schema.Field("nickInputField", &Self::_nickInputField);
    // The scene's controls reach these handlers by the given names, so renaming one here breaks
    // its binding.
    schema.Action("OnNickChanged", &Self::OnNickChanged);
    schema.Action("SwitchAvatarBack", [](Self& self) { self.SwitchAvatar(-1); });
    schema.Action("SwitchAvatarForward", [](Self& self) { self.SwitchAvatar(1); });
}

void CustomizationDialogPresenter::OnWake() {
    using Self = CustomizationDialogPresenter;
    DialogPresenter::OnWake();
    // Added on waking rather than on enabling, so the show signal can reach the dialog while it is
    // switched off.
    auto& signals = SignalsManager::Instance();
    signals.AddListener<ShowCustomizationDialogSignal, &Self::OnShowCustomizationDialog>(this);
    signals.AddListener<&Self::OnProfileModified>(this);
    signals.AddListener<GameLoadedSignal, &Self::OnGameLoaded>(this);
}

void CustomizationDialogPresenter::OnGameLoaded() {
    HashSet<ItemData*> items;
    for (const int categoryId : _wearCategories) {
        ItemsCollection::Instance().GetItemsByCategory(categoryId, items);
        for (const ItemData* item : items) {
            // `Require` looks the item up again as `WearItemData`, the type the panel's elements
            // take, so the wear categories should hold wear items only.
            auto& wear = ItemsCollection::Instance().Require<WearItemData>(item->Id());
            _wearPresenters.Add(&_wearsPanelPresenter->AddElement(&wear, false));
        }
    }
}

void CustomizationDialogPresenter::OnShowCustomizationDialog() {
    // Each opening by signal starts from the default category, and the list is ready before the
    // dialog shows.
    Filter(_defaultCategory);
    Show();
}

bool CustomizationDialogPresenter::Show() {
    CamerasManager& cameras = CamerasManager::Instance();
    cameras.AvatarCamera().SetEnabled(true);
    _avatarImage->SetTexture(cameras.AvatarRenderTexture());
    _nickInputField->SetText(ProfileData::Current().Nick());
    // Cleared after the nick is filled in, so even if that raised `OnNickChanged`, it would not
    // count as the player's change.
    _avatarChanged = false;
    return DialogPresenter::Show();
}

bool CustomizationDialogPresenter::Hide() {
    // `Instance()` throws once the manager is destroyed, as can happen while a scene is torn down.
    // The check lets the rest of the hiding go on.
    if (CamerasManager::HasInstance()) {
        CamerasManager::Instance().AvatarCamera().SetEnabled(false);
        _avatarImage->SetTexture(nullptr);
    }
    if (_avatarChanged) {
        SignalsManager::Instance().Send(CustomizationCompletedSignal{});
    }
    return DialogPresenter::Hide();
}

void CustomizationDialogPresenter::Filter(int categoryId) {
    // Kept so that a profile change can repeat the same filter.
    _filterCategoryId = categoryId;
    const int avatarId = ProfileData::Current().Avatar();
    bool isAnyShown = false;
    for (WearPresenter* presenter : _wearPresenters) {
        presenter->Filter(categoryId, avatarId);
        // Read after the presenter has filtered itself. The short circuit skips only this reading,
        // never the filtering.
        isAnyShown = isAnyShown || presenter->Owner().IsSwitchedOn();
    }
    _noWearLabel->Owner().SetActive(!isAnyShown);
    // The scroll is stopped before the content returns to the top, or leftover momentum would
    // carry it away again.
    _wearsListScrollRect->StopMovement();
    _wearsListContentTransform->SetAnchoredPosition({0, 0});
    for (const auto& button : _filterButtonsPresenters) {
        button->ShowSelection(_filterCategoryId);
    }
    // Sent last, when list, label and buttons already agree on the category.
    SignalsManager::Instance().Send(CustomizationDialogFilteredSignal{});
}

void CustomizationDialogPresenter::OnProfileModified(const ProfileModifiedSignal& signal) {
    if (signal.AvatarChanged || signal.WearChanged) {
        // What shows depends on the avatar as well as the category, so the list is filtered anew,
        // which also scrolls it back to the top.
        Filter(_filterCategoryId);
        _avatarChanged = true;
    }
}

void CustomizationDialogPresenter::OnNickChanged() {
    ProfileData::Current().SetNick(_nickInputField->Text());
    // Any edit counts, even one that restores the old nick. No modified signal is sent here, so
    // the flag is set directly.
    _avatarChanged = true;
}

void CustomizationDialogPresenter::SwitchAvatar(int deltaIndex) {
    AvatarsCollection::Instance().GetAvatars(_avatars);
    if (_avatars.empty()) {
        throw Engine::Error("There is no avatar to switch to");
    }
    ProfileData& profile = ProfileData::Current();
    const auto current =
        std::ranges::find_if(_avatars, [&](const AvatarData* avatar) { return avatar->Id() == profile.Avatar(); });
    // An avatar missing from the list counts as -1, so a step forward picks the first one.
    const int index = current == _avatars.end() ? -1 : static_cast<int>(current - _avatars.begin());
    const int count = std::ssize(_avatars);
    // In C++ the remainder of a negative number is not positive, hence the added count. With 5
    // avatars, a step back from 0 gives -1, then 4, the last; a step forward from 4 gives 0.
    profile.SetAvatar(_avatars[((index + deltaIndex) % count + count) % count]->Id());
    // The avatar must be stored before this is sent: the dialog hears the signal too, and `Filter`
    // reads the avatar from the profile.
    SignalsManager::Instance().Send(ProfileModifiedSignal{.AvatarChanged = true});
}

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
