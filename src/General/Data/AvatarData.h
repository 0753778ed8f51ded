#pragma once

#include "Engine/Content/Prefabs.h"
#include "General/Data/Api/Gender.h"
#include "General/Data/BaseData.h"

namespace Vesperlock::inline General::inline Data {

/// A body for the player. The default items show when a slot gives no look for it.
class AvatarData final : public BaseData {
public:
    static void Describe(Engine::Schema<AvatarData>& schema);

    const Engine::PrefabReference& Prefab() const { return _prefab; }
    Api::Gender Gender() const { return _gender; }
    int DefaultHairItem() const { return _defHairItemId; }
    int DefaultShirtItemId() const { return _defShirtItemId; }

private:
    Engine::PrefabReference _prefab;
    Api::Gender _gender = Api::Gender::Male;
    int _defHairItemId = 0;
    int _defShirtItemId = 0;
};

} // namespace Vesperlock::inline General::inline Data
