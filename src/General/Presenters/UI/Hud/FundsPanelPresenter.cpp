/*
 * Shows how many coins and gems the player holds and keeps both labels current while the panel is
 * enabled. OnEnable resolves the two items through the ids in the config and subscribes to their
 * counts, and OnDisable undoes that on the same stored items. Either item's change ends in
 * UpdateCount, which rewrites both labels.
 */
#include "General/Presenters/UI/Hud/FundsPanelPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/ItemsCollection.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {

void FundsPanelPresenter::Describe(Engine::Schema<FundsPanelPresenter>& schema) {
    using Self = FundsPanelPresenter;
    schema.Field("coinIconImage", &Self::_coinIconImage);
    schema.Field("gemIconImage", &Self::_gemIconImage);
    schema.Field("coinCountLabel", &Self::_coinCountLabel);
    schema.Field("gemCountLabel", &Self::_gemCountLabel);
}

void FundsPanelPresenter::OnEnable() {
    const GeneralConfig& config = GeneralConfig::Current();
    _coinItemData = ItemsCollection::Instance().GetItemById(config.CoinItemId());
    _gemItemData = ItemsCollection::Instance().GetItemById(config.GemItemId());
    // Without both items nothing is subscribed, since UpdateCount reads the two of them; OnDisable
    // repeats this test so that it removes only what was added.
    if (_coinItemData == nullptr || _gemItemData == nullptr) {
        return;
    }
    _coinItemData->OnCountChanged.Add<&FundsPanelPresenter::UpdateCount>(this);
    _gemItemData->OnCountChanged.Add<&FundsPanelPresenter::UpdateCount>(this);
    // The events report only later changes, so the labels are filled once by hand.
    UpdateCount();
}

void FundsPanelPresenter::OnDisable() {
    if (_coinItemData == nullptr || _gemItemData == nullptr) {
        return;
    }
    _coinItemData->OnCountChanged.Remove<&FundsPanelPresenter::UpdateCount>(this);
    _gemItemData->OnCountChanged.Remove<&FundsPanelPresenter::UpdateCount>(this);
}

void FundsPanelPresenter::UpdateCount() const {
    _coinCountLabel->SetText(std::to_string(_coinItemData->Count()));
    _gemCountLabel->SetText(std::to_string(_gemItemData->Count()));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
