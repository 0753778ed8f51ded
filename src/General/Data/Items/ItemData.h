#pragma once

#include "General/Data/Api/ItemDropGroup.h"
#include "General/Data/BaseData.h"
#include "General/Data/SavedRow.h"

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::inline General::inline Data {

/// Something the player holds a saved count of: coins and energy as much as quest items and hats.
class ItemData : public BaseData {
public:
    static void Describe(Engine::Schema<ItemData>& schema);

    /// Raised with the delta, after the new count was saved.
    Engine::CallbackList<int> OnCountChanged;

    /// A translation term, as is the description.
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const Engine::Sprite* Icon() const { return _icon; }
    const std::string& IconReference() const { return _iconReference; }
    int Category() const { return _categoryId; }
    const std::vector<int>& DropLocations() const { return _dropLocations; }
    /// What a new game starts with.
    int InitialCount() const { return _initialCount; }

    int Count() const { return _dynamicData->Count; }
    /// A change like any other, also when the count stays the same.
    void SetCount(int count, std::string_view reason);
    /// The count may go below zero: whoever subtracts checks first. It stops at the ends of an int's range.
    virtual void ChangeCount(int delta, std::string_view reason);

    /// How many drops of this item were created in this run.
    int DropsCount() const { return _dropsCount; }
    void SetDropsCount(int count) { _dropsCount = count; }
    float DropChance() const { return _dropChance; }
    void SetDropChance(float chance) { _dropChance = chance; }
    ItemDropGroup DropGroup() const { return _dropGroup; }
    void SetDropGroup(ItemDropGroup group) { _dropGroup = group; }

    void LoadDynamicData() override;
    void ResetToDefaults() override;

protected:
    ItemData() = default;

private:
    SavedRow<Rows::Items> _dynamicData;
    std::string _name;
    std::string _description;
    const Engine::Sprite* _icon = nullptr;
    std::string _iconReference;
    int _categoryId = 0;
    std::vector<int> _dropLocations;
    int _initialCount = 0;
    int _dropsCount = 0;
    float _dropChance = 0;
    ItemDropGroup _dropGroup = ItemDropGroup::NoDrop;
};

} // namespace Vesperlock::inline General::inline Data
