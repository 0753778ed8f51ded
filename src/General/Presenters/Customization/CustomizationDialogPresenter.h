#pragma once

#include "General/Data/HashSet.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Label;
class RawImage;
class ScrollView;
class TextField;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class AvatarData;
}

namespace Vesperlock::inline General::inline Signals {
struct ProfileModifiedSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline Customization {

class CustomizationFilterCategoryButtonPresenter;
class WearPresenter;
class WearsPanelPresenter;

/// The wardrobe: the avatar as it looks now, the choice of avatar, the nick, and what there is to wear by category.
/// The list is made once, when the game has loaded, and afterwards only filtered.
class CustomizationDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<CustomizationDialogPresenter>& schema);

    bool Show() override;
    bool Hide() override;

    void Filter(int categoryId);
    void OnNickChanged();
    /// To the next avatar, or the previous one, round the list.
    void SwitchAvatar(int deltaIndex);

private:
    void OnWake() override;
    void OnGameLoaded();
    void OnShowCustomizationDialog();
    void OnProfileModified(const ProfileModifiedSignal& signal);

    Engine::Handle<WearsPanelPresenter> _wearsPanelPresenter;
    std::vector<int> _wearCategories;
    int _defaultCategory = 0;
    Engine::Handle<Engine::ScrollView> _wearsListScrollRect;
    Engine::Handle<Engine::RectTransform> _wearsListContentTransform;
    std::vector<Engine::Handle<CustomizationFilterCategoryButtonPresenter>> _filterButtonsPresenters;
    Engine::Handle<Engine::Label> _noWearLabel;
    Engine::Handle<Engine::RawImage> _avatarImage;
    Engine::Handle<Engine::TextField> _nickInputField;

    std::vector<AvatarData*> _avatars;
    HashSet<WearPresenter*> _wearPresenters;
    int _filterCategoryId = 0;
    /// Whether the player changed anything since the dialog opened.
    bool _avatarChanged = false;
};

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
