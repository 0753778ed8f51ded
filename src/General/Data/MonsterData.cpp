/*
 * Binds a monster's content keys to its members; the position and the kill date are left out
 * because they are set during play.
 */
#include "General/Data/MonsterData.h"

#include "Engine/Animation/SkeletonData.h"
#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"
#include "General/Data/ActorData.h"
#include "General/Data/LocationData.h"

namespace Vesperlock::inline General::inline Data {

void MonsterData::Describe(Engine::Schema<MonsterData>& schema) {
    schema.Base<BaseData>();
    schema.Term("name", &MonsterData::_name);
    schema.Term("descriptionTerm", &MonsterData::_descriptionTerm);
    schema.Field("icon", &MonsterData::_icon);
    schema.Id<ActorData>("actorId", &MonsterData::_actorId);
    schema.Id<LocationData>("locationId", &MonsterData::_locationId);
    // `IsAlive` compares the time since the kill with this value: with 30, a monster killed at
    // 1000 is back at 1030, and with 0 at once.
    schema.Field("deathTime", &MonsterData::_deathTime).AtLeast(0);
    schema.Field("skeletalAsset", &MonsterData::_skeletalAsset);
    schema.Field("skin", &MonsterData::_skin);
    schema.Field("animation", &MonsterData::_animation);
}

} // namespace Vesperlock::inline General::inline Data
