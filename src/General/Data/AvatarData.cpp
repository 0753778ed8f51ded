/*
 * Describes how a player body and its default looks are read from content.
 */
#include "General/Data/AvatarData.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Items/WearKinds.h"

namespace Vesperlock::inline General::inline Data {

void AvatarData::Describe(Engine::Schema<AvatarData>& schema) {
    schema.Base<BaseData>();
    schema.Field("prefab", &AvatarData::_prefab);
    schema.Field("gender", &AvatarData::_gender);
    // The fields hold plain ids; the type given here says which kind of item each must name.
    schema.Id<HairWearItemData>("defHairItemId", &AvatarData::_defHairItemId);
    schema.Id<ShirtWearItemData>("defShirtItemId", &AvatarData::_defShirtItemId);
}

} // namespace Vesperlock::inline General::inline Data
