#pragma once

#include "General/Data/TutorialAnchor.h"
#include "General/Presenters/UI/UIPresenter.h"

namespace Vesperlock::Engine {
class Image;
class Label;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
class ItemData;
class ProductData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::inline General::inline Signals {
struct ProfileModifiedSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {

/// One product of the store, with its price and a button to buy it.
class StoreProductPresenter final : public UIPresenter<const ProductData> {
public:
    static void Describe(Engine::Schema<StoreProductPresenter>& schema);

    void Purchase() const;
    void ShowInfo() const;
    /// Shown exactly when the product is of that category.
    void Filter(int categoryId);

private:
    void OnWake() override;
    void OnProfileModified(const ProfileModifiedSignal& signal) const;
    void Translate() const;

    Engine::Handle<Engine::Image> _iconImage;
    Engine::Handle<Engine::Image> _currencyIconImage;
    Engine::Handle<Engine::Label> _titleLabel;
    Engine::Handle<Engine::Label> _countLabel;
    Engine::Handle<Engine::Label> _priceLabel;
    Engine::Handle<Engine::Label> _descriptionLabel;
    Engine::Handle<Engine::Transform> _purchaseButtonTransform;
    int _purchaseAudioRecordId = 0;

    const ItemData* _itemData = nullptr;
    TutorialAnchor _tutorialPointData;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI
