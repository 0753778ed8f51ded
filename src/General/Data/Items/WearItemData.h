#pragma once

#include "Engine/Content/Prefabs.h"
#include "General/Data/Items/ItemData.h"

namespace Vesperlock::inline General::inline Data {

/// An item that the avatar can wear. Each kind has a slot of the profile to itself.
class WearItemData : public ItemData {
public:
    /// How the item looks on one avatar.
    class AvatarSpecificData {
    public:
        static void Describe(Engine::Schema<AvatarSpecificData>& schema);

        int Avatar() const { return _avatarId; }
        const Engine::PrefabReference& Prefab() const { return _prefab; }

    private:
        int _avatarId = 0;
        Engine::PrefabReference _prefab;
    };

    static void Describe(Engine::Schema<WearItemData>& schema);

    /// Checks neither the count nor the look.
    virtual void PutOn() = 0;
    /// Empties the slot, whichever item it held.
    virtual void TakeOff() = 0;
    virtual bool IsOn() const = 0;

    bool HasAvatarSpecificData(int avatarId) const { return GetAvatarSpecificData(avatarId) != nullptr; }
    /// The first look for that avatar; null when there is none.
    const AvatarSpecificData* GetAvatarSpecificData(int avatarId) const;

private:
    std::vector<AvatarSpecificData> _avatarSpecificData;
};

} // namespace Vesperlock::inline General::inline Data
