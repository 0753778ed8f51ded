/*
 * Draws one wardrobe entry and passes its button on to the item. What is worn is asked of the item
 * and not kept here: OnWear changes the item, and Refresh reads it again on enabling and on each
 * ProfileModifiedSignal. Filter decides separately whether the entry is seen at all.
 */
#include "General/Presenters/Customization/WearPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Items/WearItemData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline Customization {

void WearPresenter::Describe(Engine::Schema<WearPresenter>& schema) {
    using Self = WearPresenter;
    schema.Field("iconImage", &Self::_iconImage);
    schema.Field("buttonBackgroundImage", &Self::_buttonBackgroundImage);
    schema.Field("buttonNormalSprite", &Self::_buttonNormalSprite);
    schema.Field("buttonActiveSprite", &Self::_buttonActiveSprite);
    schema.Field("nameLabel", &Self::_nameLabel);
    schema.Field("buttonLabel", &Self::_buttonLabel);
    // Terms are keys, not finished texts: Refresh translates the chosen one each time.
    schema.Term("putOnTerm", &Self::_putOnTerm);
    schema.Term("takeOffTerm", &Self::_takeOffTerm);
    schema.Term("wornTerm", &Self::_wornTerm);
    schema.Field("tutorialPointTransform", &Self::_tutorialPointTransform);
    schema.Action("OnWear", &Self::OnWear);
}

void WearPresenter::Filter(int categoryId, int avatarId) {
    const WearItemData& item = *Data();
    // All three must hold: an item of category 2 with a look for the avatar but a count of 0 stays
    // hidden under filter 2.
    if (item.Category() == categoryId && item.HasAvatarSpecificData(avatarId) && item.Count() > 0) {
        Show();
    } else {
        Hide();
    }
}

void WearPresenter::OnWear() const {
    // A worn item that cannot be taken off fails this test and then the IsOn test too, so the
    // press does nothing.
    if (Data()->CanTakeOff()) {
        Data()->TakeOff();
    } else if (!Data()->IsOn()) {
        Data()->PutOn();
    }
}

void WearPresenter::OnEnable() {
    // The icon depends on the item alone, so it is set here and not in Refresh. The item must be
    // there before the entry is enabled.
    _iconImage->SetSprite(Data()->Icon());
    // The id keeps the names of the entries apart: item 12 registers as
    // UI.Dialog.Customization.Wear#12. OnDisable releases it.
    _tutorialPointData.Register(fmt::format("UI.Dialog.Customization.Wear#{}", Data()->Id()), *_tutorialPointTransform);
    SignalsManager::Instance().AddListener<ProfileModifiedSignal, &WearPresenter::Refresh>(this);
    Refresh();
}

void WearPresenter::OnDisable() {
    _tutorialPointData.Release();
    SignalsManager::Instance().RemoveListeners(this);
}

// The name is redrawn here too, so that a change of language reaches it.
void WearPresenter::Refresh() const {
    // Read once, so that background and button text agree. Not worn gives the normal sprite and
    // the "put on" term; worn gives the active sprite with one of the other two.
    const bool isOn = Data()->IsOn();
    _nameLabel->SetText(Engine::Localization::Translate(Data()->Name()));
    _buttonBackgroundImage->SetSprite(isOn ? _buttonActiveSprite : _buttonNormalSprite);
    // An avatar's default, worn, cannot be taken off: the button only says so.
    const std::string& term = !isOn ? _putOnTerm : Data()->CanTakeOff() ? _takeOffTerm : _wornTerm;
    _buttonLabel->SetText(Engine::Localization::Translate(term));
}

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
