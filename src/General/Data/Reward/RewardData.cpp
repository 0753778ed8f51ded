/*
 * Maps the authored fields of a reward and of a group of rewards to their members. A reward's
 * count must be given and may be zero, but not negative.
 */
#include "General/Data/Reward/RewardData.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Items/ItemData.h"

namespace Vesperlock::inline General::inline Data {

void RewardData::Describe(Engine::Schema<RewardData>& schema) {
    schema.Id<ItemData>("itemId", &RewardData::_itemId);
    schema.Field("count", &RewardData::_count).Required().AtLeast(0);
}

void RewardGroup::Describe(Engine::Schema<RewardGroup>& schema) {
    schema.Field("rewards", &RewardGroup::_rewards);
}

} // namespace Vesperlock::inline General::inline Data
