#pragma once

#include "General/Data/Collection.h"
#include "General/Data/DropData.h"
#include "General/Data/Reward/RewardData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

/// A shown grant flies to its counter on the map, and is lost with a failed attempt. A silent one is never lost.
enum class Delivery { Shown, Silent };

/// The queue of pending grants, through which nearly everything the player earns passes.
class DropCollection final : public Collection<DropCollection, DropData> {
public:
    template <std::derived_from<DropData> Kind = DropData>
    void Grant(int itemId, int count, std::string reason, Delivery delivery = Delivery::Shown) {
        DropData* drop = Spawn<Kind>();
        drop->ItemId = itemId;
        drop->Count = count;
        drop->Reason = std::move(reason);
        drop->SupportSilentCollecting = delivery == Delivery::Silent;
        Add(drop);
    }

    void Grant(const RewardData& reward, std::string reason, Delivery delivery = Delivery::Shown);
    void Grant(const RewardList& rewards, const std::string& reason, Delivery delivery = Delivery::Shown);

    /// Gives the player the items and deletes the record. Does nothing once it is no longer pending.
    void Credit(DropData* drop);
    void CreditSilent();

    template <class Container>
    void GetDrop(Container& set) const {
        GetElements(set);
    }

private:
    void OnWake() override;
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
