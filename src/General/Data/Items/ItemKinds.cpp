/*
 * Adds what sets the kinds of item apart: extra content fields and further steps after a count
 * change. Each schema starts with that of its base, so a collection item also reads the quest and
 * item fields. Each ChangeCount calls its base first, so an energy change is saved, then announced
 * with its reason, and stamps the profile last.
 */
#include "General/Data/Items/ItemKinds.h"

#include "Engine/Content/Schema.h"
#include "General/Data/CollectionData.h"
#include "General/Data/ProfileData.h"
#include "General/Data/QuestData.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Data {

void QuestItemData::Describe(Engine::Schema<QuestItemData>& schema) {
    schema.Base<ItemData>();
    schema.Id<QuestData>("questId", &QuestItemData::_questId).Optional();
}

void CollectionItemData::Describe(Engine::Schema<CollectionItemData>& schema) {
    schema.Base<QuestItemData>();
    schema.Id<CollectionData>("collectionId", &CollectionItemData::_collectionId);
}

void SystemItemData::ChangeCount(int delta, std::string_view reason) {
    // Copied first: a listener may reuse the pooled record that the reason belongs to.
    SystemItemCountChangedSignal signal{.ItemId = Id(), .Delta = delta, .Reason = std::string(reason)};
    ItemData::ChangeCount(delta, reason);
    SignalsManager::Instance().Send(std::move(signal));
}

void EnergyItemData::Describe(Engine::Schema<EnergyItemData>& schema) {
    schema.Base<SystemItemData>();
    schema.Field("energyRestoreTime", &EnergyItemData::_energyRestoreTime).AtLeast(1).Required();
}

// SetCount comes through here even when the count stays the same, so a delta of 0 sets the time
// too.
void EnergyItemData::ChangeCount(int delta, std::string_view reason) {
    SystemItemData::ChangeCount(delta, reason);
    ProfileData::Current().SetEnergyChangeTime(Engine::Time::UtcNow());
}

} // namespace Vesperlock::inline General::inline Data
