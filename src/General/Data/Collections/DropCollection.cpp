/*
 * Queues grants and later turns them into item counts. Each `Grant` here ends in the template
 * overload, which adds the record; `Credit` pays it out.
 */
#include "General/Data/Collections/DropCollection.h"

#include "General/Data/Collections/ItemsCollection.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

void DropCollection::Grant(const RewardData& reward, std::string reason, Delivery delivery) {
    Grant(reward.ItemId(), reward.Count(), std::move(reason), delivery);
}

void DropCollection::Grant(const RewardList& rewards, const std::string& reason, Delivery delivery) {
    for (const RewardData* reward : rewards) {
        Grant(*reward, reason, delivery);
    }
}

void DropCollection::Credit(DropData* drop) {
    if (Records().Contains(drop)) {
        // An unknown item id raises an error here, before the deletion, so the drop stays pending.
        ItemsCollection::Instance().Require(drop->ItemId).ChangeCount(drop->Count, drop->Reason);
        Delete(drop);
    }
}

void DropCollection::CreditSilent() {
    // `Credit` deletes from the registry, so the silent drops are gathered first rather than
    // walked in the live set.
    std::vector<DropData*> silent;
    GetElements(silent, &DropData::SupportSilentCollecting);
    for (DropData* drop : silent) {
        Credit(drop);
    }
}

void DropCollection::OnWake() {
    constexpr int PoolSize = 16;
    Collection::OnWake();
    InitializeCache<DropData>(PoolSize);
    InitializeCache<GuaranteeDropData>(PoolSize);
}

} // namespace Vesperlock::inline General::inline Data::inline Collections
