#pragma once

#include "Engine/Localization/Parameters.h"
#include "General/Data/HashSet.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class CollectionData;
class ItemData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Signals {
struct ProfileModifiedSignal;
}

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowItemInfoDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class LabelPresenter;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// An item: what it is, where it drops, which collections take or make it, and Use for what can be used.
/// While it writes its count it answers "count" and "name" for the count's term.
class ItemDialogPresenter final : public DialogPresenter, public Engine::IParameterProvider {
public:
    static void Describe(Engine::Schema<ItemDialogPresenter>& schema);

    void Use();
    std::optional<std::string> GetParameterValue(std::string_view name) override;

private:
    void OnWake() override;
    void OnShowItemInfo(const ShowItemInfoDialogSignal& signal);
    void OnProfileModified(const ProfileModifiedSignal& signal);
    /// The texts that are built rather than translated from one term.
    void WriteTexts();
    void AppendNames(std::string_view headingTerm);
    void AppendEntry(std::string_view term);

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<LabelPresenter> _titleLabel;
    Engine::Handle<Engine::Label> _descriptionLabel;
    Engine::Handle<Engine::Label> _countLabel;
    Engine::Handle<Engine::SceneObject> _continueButton;
    Engine::Handle<Engine::SceneObject> _useButton;
    std::string _countLabelTerm;
    std::string _locationsTerm;
    std::string _collectionsTerm;
    std::string _collectionsResultTerm;
    HashSet<CollectionData*> _collections;
    std::string _stringBuilder;
    ItemData* _itemData = nullptr;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
