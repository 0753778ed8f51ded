/*
 * Finds out which wear item an avatar shows for a slot of the profile. An item fits an avatar when
 * it has a look for that avatar's id, and both slot lookups rest on this test.
 */
#include "General/Data/Items/WearItemData.h"

#include "Engine/Content/Schema.h"
#include "General/Data/AvatarData.h"
#include "General/Data/Collections/AvatarsCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/ProfileData.h"

namespace Vesperlock::inline General::inline Data {

void WearItemData::AvatarSpecificData::Describe(Engine::Schema<AvatarSpecificData>& schema) {
    schema.Id<AvatarData>("avatarId", &AvatarSpecificData::_avatarId);
    schema.Field("prefab", &AvatarSpecificData::_prefab);
}

void WearItemData::Describe(Engine::Schema<WearItemData>& schema) {
    schema.Base<ItemData>();
    schema.Field("avatarSpecificData", &WearItemData::_avatarSpecificData);
}

const WearItemData::AvatarSpecificData* WearItemData::GetAvatarSpecificData(int avatarId) const {
    // Compares through the Avatar getter and stops at the first match. The pointer returned leads
    // into this item's own vector.
    const auto found = std::ranges::find(_avatarSpecificData, avatarId, &AvatarSpecificData::Avatar);
    return found != _avatarSpecificData.end() ? &*found : nullptr;
}

const WearItemData* WearItemData::WornBy(const AvatarData& avatar, int slotItemId) {
    // The cast gives null for a null pointer as well as for an item of another kind, so one test
    // below covers both.
    const auto* item = dynamic_cast<const WearItemData*>(ItemsCollection::Instance().GetItemById(slotItemId));
    return item != nullptr && item->HasAvatarSpecificData(avatar.Id()) ? item : nullptr;
}

const WearItemData& WearItemData::WornOrDefault(const AvatarData& avatar, int slotItemId, int defaultItemId) {
    const WearItemData* worn = WornBy(avatar, slotItemId);
    // The default is looked up only when the slot holds nothing that fits, and its look is not
    // checked.
    return worn != nullptr ? *worn : ItemsCollection::Instance().Require<WearItemData>(defaultItemId);
}

const AvatarData* WearItemData::CurrentAvatar() {
    return AvatarsCollection::Instance().GetAvatarById(ProfileData::Current().Avatar());
}

} // namespace Vesperlock::inline General::inline Data
