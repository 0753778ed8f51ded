#pragma once

#include "General/Data/TutorialAnchor.h"
#include "General/Presenters/UI/ElementsPanelPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
class Sprite;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class WearItemData;
}

namespace Vesperlock::inline General::inline Presenters::inline Customization {

/// An entry of the wardrobe: the item, and a button that puts it on or takes it off.
class WearPresenter final : public UIPresenter<WearItemData> {
public:
    static void Describe(Engine::Schema<WearPresenter>& schema);

    /// Shown only for items of the category that the player owns and that this avatar can wear.
    void Filter(int categoryId, int avatarId);
    void OnWear() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh() const;

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Image> _buttonBackgroundImage;
    const Engine::Sprite* _buttonNormalSprite = nullptr;
    const Engine::Sprite* _buttonActiveSprite = nullptr;
    Engine::Handle<Engine::Label> _nameLabel;
    Engine::Handle<Engine::Label> _buttonLabel;
    std::string _putOnTerm;
    std::string _takeOffTerm;
    std::string _wornTerm;
    Engine::Handle<Engine::Transform> _tutorialPointTransform;
    TutorialAnchor _tutorialPointData;
};

class WearsPanelPresenter final : public ElementsPanelPresenter<WearPresenter, WearItemData> {};

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
