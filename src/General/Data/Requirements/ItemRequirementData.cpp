/*
 * Tests, takes and reports on an amount of one item. The test, the payment and the failure message
 * all go through the virtual `Count`, so a subclass that overrides it changes all three together.
 */
#include "General/Data/Requirements/ItemRequirementData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Localization/Localization.h"
#include "General/Data/Collections/ItemsCollection.h"

namespace Vesperlock::inline General::inline Data {

void ItemRequirementData::Describe(Engine::Schema<ItemRequirementData>& schema) {
    schema.Id<ItemData>("itemId", &ItemRequirementData::_itemId);
    schema.Field("count", &ItemRequirementData::_count).Required().AtLeast(0);
}

ItemData& ItemRequirementData::Item() const {
    return ItemsCollection::Instance().Require(_itemId);
}

bool ItemRequirementData::IsSatisfied() const {
    return Item().Count() >= Count();
}

bool ItemRequirementData::Withdraw(ErrorData& error) const {
    // The overload with `error` comes from the base class. With 5 required and 3 held, this
    // returns false and takes nothing; with 8 held, the change is -5.
    if (!IsSatisfied(error)) {
        return false;
    }
    Item().ChangeCount(-Count(), "Item used as requirement: " + AssetName());
    return true;
}

ErrorData ItemRequirementData::Shortage(int64_t requiredCount) const {
    const ItemData& item = Item();
    const Engine::TextParameters parameters{
        {std::string(ItemNameParamKey), Engine::Localization::Translate(item.Name())},
        {std::string(ItemCountParamKey), std::to_string(item.Count())},
        {std::string(RequiredCountParamKey), std::to_string(requiredCount)},
    };
    return {item.Icon(), Engine::Localization::Format(ErrorMessageTranslationTerm, parameters)};
}

std::string ItemRequirementData::ToString() const {
    // Prints the count from the content, not an overridden `Count`.
    return fmt::format("{} x{}", _itemId, _count);
}

} // namespace Vesperlock::inline General::inline Data
