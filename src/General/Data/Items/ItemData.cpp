/*
 * Reads an item's fixed properties from content and keeps its saved count. SetCount works out a
 * difference and hands it to the virtual ChangeCount, so the overrides in derived kinds see it as
 * well. The new count is stored and saved before the callbacks and the signal go out.
 */
#include "General/Data/Items/ItemData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Saturate.h"
#include "Engine/Render/Sprite.h"
#include "General/Data/CategoryData.h"
#include "General/Data/LocationData.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Data {

void ItemData::Describe(Engine::Schema<ItemData>& schema) {
    schema.Base<BaseData>();
    schema.Term("name", &ItemData::_name);
    schema.Term("description", &ItemData::_description).Optional();
    schema.Field("icon", &ItemData::_icon).Optional();
    schema.Field("iconReference", &ItemData::_iconReference);
    schema.Id<CategoryData>("categoryId", &ItemData::_categoryId).Optional();
    schema.Id<LocationData>("dropLocations", &ItemData::_dropLocations);
    schema.Field("initialCount", &ItemData::_initialCount);
}

void ItemData::SetCount(int count, std::string_view reason) {
    // Going from 5 to 3 gives a delta of -2. The subtraction is done in 64 bits because two ints
    // can lie further apart than an int can hold.
    ChangeCount(Engine::Saturate(int64_t{count} - Count()), reason);
}

void ItemData::ChangeCount(int delta, std::string_view /*reason*/) {
    // At 2147483647 a delta of 5 leaves the count there instead of overflowing.
    _dynamicData->Count = Engine::Saturate(int64_t{Count()} + delta);
    _dynamicData.Save();
    OnCountChanged.Raise(delta);
    SignalsManager::Instance().Send(ItemStateChangedSignal{.ItemId = Id()});
}

void ItemData::LoadDynamicData() {
    _dynamicData.Bind({.Id = Id(), .Count = _initialCount});
}

// Clears values of the current run only; the saved count stays.
void ItemData::ResetToDefaults() {
    _dropsCount = 0;
    _dropChance = 0;
}

} // namespace Vesperlock::inline General::inline Data
