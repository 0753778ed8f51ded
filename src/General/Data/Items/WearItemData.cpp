#include "General/Data/Items/WearItemData.h"

#include "Engine/Content/Schema.h"
#include "General/Data/AvatarData.h"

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
    const auto found = std::ranges::find(_avatarSpecificData, avatarId, &AvatarSpecificData::Avatar);
    return found != _avatarSpecificData.end() ? &*found : nullptr;
}

} // namespace Vesperlock::inline General::inline Data
