#pragma once

#include "General/Data/Requirements/RequirementData.h"

namespace Vesperlock::inline General::inline Data {
class ItemData;
}

namespace Vesperlock::inline General::inline Data {

/// At least so many of an item; paying takes them.
class ItemRequirementData : public RequirementData {
public:
    static constexpr std::string_view ErrorMessageTranslationTerm = "Dialog.Notification.NotEnoughItemsError";
    static constexpr std::string_view ItemNameParamKey = "itemName";
    static constexpr std::string_view ItemCountParamKey = "itemCount";
    static constexpr std::string_view RequiredCountParamKey = "requiredCount";

    static void Describe(Engine::Schema<ItemRequirementData>& schema);

    int ItemId() const { return _itemId; }
    ItemData& Item() const;
    virtual int Count() const { return _count; }

    using RequirementData::IsSatisfied;
    bool IsSatisfied() const override;
    bool Withdraw(ErrorData& error) const override;

    /// Tells the player that there is less of the item than `requiredCount`.
    ErrorData Shortage(int64_t requiredCount) const;
    std::string ToString() const override;

private:
    ErrorData Failure() const override { return Shortage(Count()); }

    int _itemId = 0;
    int _count = 0;
};

using ItemRequirementList = std::vector<const ItemRequirementData*>;

} // namespace Vesperlock::inline General::inline Data
