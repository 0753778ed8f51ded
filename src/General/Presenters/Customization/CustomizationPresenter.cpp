/*
 * Builds the dressed avatar from the current profile when the game has loaded, and again when a
 * profile change touches the avatar or its wear. A rebuild clears the object's children, then
 * places the body and one model for each filled slot. The signals reach it only between OnEnable
 * and OnDisable, and OnEnable itself builds nothing.
 */
#include "General/Presenters/Customization/CustomizationPresenter.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Error.h"
#include "General/Data/Collections/AvatarsCollection.h"
#include "General/Data/Items/WearItemData.h"
#include "General/Data/ProfileData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters::inline Customization {

void CustomizationPresenter::OnEnable() {
    auto& signals = SignalsManager::Instance();
    // The signal type is spelled out because RebuildAvatar takes no parameter to deduce it from;
    // OnProfileModified below has one.
    signals.AddListener<GameLoadedSignal, &CustomizationPresenter::RebuildAvatar>(this);
    signals.AddListener<&CustomizationPresenter::OnProfileModified>(this);
}

void CustomizationPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void CustomizationPresenter::OnProfileModified(const ProfileModifiedSignal& signal) {
    // A change that sets neither flag leaves the models alone, which spares a full rebuild.
    if (signal.AvatarChanged || signal.WearChanged) {
        RebuildAvatar();
    }
}

void CustomizationPresenter::RebuildAvatar() {
    // Everything under this object goes, so nothing that must last can be kept as its child.
    for (const auto& child : Owner().Children()) {
        child->Destroy();
    }
    const ProfileData& profile = ProfileData::Current();
    const AvatarData& avatar = AvatarsCollection::Instance().Require(profile.Avatar());
    const auto place = [this](const Engine::PrefabReference& model) {
        Engine::Instantiate(*Engine::Prefabs::Load(model).Result(), Owner());
    };
    // For slots that may stay empty: when WornBy gives null, nothing is placed.
    const auto placeWorn = [&](int slotItemId) {
        if (const WearItemData* item = WearItemData::WornBy(avatar, slotItemId)) {
            place(item->GetAvatarSpecificData(avatar.Id())->Prefab());
        }
    };
    // For slots that must show something: hair and shirt fall back on the avatar's default item.
    // An item without a look for this avatar ends the rebuild with an error, and the slots after
    // it are not placed.
    const auto placeWornOrDefault = [&](int slotItemId, int defaultItemId) {
        const WearItemData& item = WearItemData::WornOrDefault(avatar, slotItemId, defaultItemId);
        const auto* look = item.GetAvatarSpecificData(avatar.Id());
        if (look == nullptr) {
            throw Engine::Error("The default item {} of avatar {} has no look for it", item.Id(), avatar.Id());
        }
        place(look->Prefab());
    };

    place(avatar.Prefab());
    placeWornOrDefault(profile.WearHairItemId(), avatar.DefaultHairItem());
    placeWorn(profile.WearHatItemId());
    placeWorn(profile.WearGlassesItemId());
    placeWornOrDefault(profile.WearShirtItemId(), avatar.DefaultShirtItemId());
    placeWorn(profile.WearEarringsItemId());
    placeWorn(profile.WearTattooItemId());
    placeWorn(profile.WearBeedsItemId());
    placeWorn(profile.WearFacehairItemId());
}

} // namespace Vesperlock::inline General::inline Presenters::inline Customization
