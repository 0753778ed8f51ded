#pragma once

#include "Engine/Content/Prefabs.h"
#include "General/Data/Items/ItemData.h"

namespace Vesperlock::inline General::inline Data {

class AvatarData;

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
    /// Whether the avatar shows it: also an avatar's default while its slot holds nothing that fits.
    virtual bool IsOn() const = 0;
    /// False for an avatar's default, which comes back whenever its slot is emptied.
    virtual bool CanTakeOff() const { return IsOn(); }

    bool HasAvatarSpecificData(int avatarId) const { return GetAvatarSpecificData(avatarId) != nullptr; }
    /// The first look for that avatar; null when there is none.
    const AvatarSpecificData* GetAvatarSpecificData(int avatarId) const;

    /// The item in a slot, if it is something that the avatar can wear.
    static const WearItemData* WornBy(const AvatarData& avatar, int slotItemId);
    /// Where the avatar has a default for the slot: the item in the slot where it fits, else the default.
    static const WearItemData& WornOrDefault(const AvatarData& avatar, int slotItemId, int defaultItemId);

protected:
    /// The profile's avatar; none before the avatars are loaded.
    static const AvatarData* CurrentAvatar();

private:
    std::vector<AvatarSpecificData> _avatarSpecificData;
};

} // namespace Vesperlock::inline General::inline Data
