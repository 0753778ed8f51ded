/*
 * Gives each kind of wear item its behaviour from pointers to a getter and a setter of the
 * profile. Since a slot holds a single id, putting an item on replaces the one before it, and no
 * item stores whether it is worn. Kinds with a default also take a getter of the avatar, which
 * decides what counts as worn while the slot holds nothing that fits.
 */
#pragma once

#include "General/Data/AvatarData.h"
#include "General/Data/Items/WearItemData.h"
#include "General/Data/ProfileData.h"

namespace Vesperlock::inline General::inline Data {

/// A wear item whose slot is that property of the profile.
template <auto Slot, auto SetSlot>
class SlotWearItemData : public WearItemData {
public:
    // Slot and SetSlot must name the same property, or IsOn would not see what this writes.
    void PutOn() override { (ProfileData::Current().*SetSlot)(Id()); }
    void TakeOff() override { (ProfileData::Current().*SetSlot)(0); }
    bool IsOn() const override { return (ProfileData::Current().*Slot)() == Id(); }
};

/// A wear item of a slot that is never empty on the avatar: while it holds nothing that fits, the avatar wears its own
/// default, `DefaultOf`.
template <auto Slot, auto SetSlot, auto DefaultOf>
class DefaultedWearItemData : public SlotWearItemData<Slot, SetSlot> {
public:
    bool IsOn() const override {
        // The base class depends on template parameters, so its members need the qualifier or
        // `this->` to be found.
        const AvatarData* avatar = WearItemData::CurrentAvatar();
        const int slotItemId = (ProfileData::Current().*Slot)();
        // Needs no avatar, so it also works before the avatars are loaded.
        if (slotItemId == this->Id()) {
            return true;
        }
        // With default 10 and an empty slot, item 10 is on; once a fitting item 12 is in the slot,
        // 10 is off.
        return avatar != nullptr && WearItemData::WornBy(*avatar, slotItemId) == nullptr &&
               (avatar->*DefaultOf)() == this->Id();
    }
    bool CanTakeOff() const override {
        const AvatarData* avatar = WearItemData::CurrentAvatar();
        // Default 10 can't be taken off even when the slot names it, while item 12 can. Without an
        // avatar no default is known, so being in the slot is enough.
        return IsOn() && (avatar == nullptr || (avatar->*DefaultOf)() != this->Id());
    }
};

class HairWearItemData final
    : public DefaultedWearItemData<&ProfileData::WearHairItemId, &ProfileData::SetWearHairItemId,
                                   &AvatarData::DefaultHairItem> {};

// With no default, an emptied hat slot leaves no hat on.
class HatWearItemData final : public SlotWearItemData<&ProfileData::WearHatItemId, &ProfileData::SetWearHatItemId> {};

class GlassesWearItemData final
    : public SlotWearItemData<&ProfileData::WearGlassesItemId, &ProfileData::SetWearGlassesItemId> {};

class ShirtWearItemData final
    : public DefaultedWearItemData<&ProfileData::WearShirtItemId, &ProfileData::SetWearShirtItemId,
                                   &AvatarData::DefaultShirtItemId> {};

class EarringsWearItemData final
    : public SlotWearItemData<&ProfileData::WearEarringsItemId, &ProfileData::SetWearEarringsItemId> {};

class TattooWearItemData final
    : public SlotWearItemData<&ProfileData::WearTattooItemId, &ProfileData::SetWearTattooItemId> {};

class BeedsWearItemData final
    : public SlotWearItemData<&ProfileData::WearBeedsItemId, &ProfileData::SetWearBeedsItemId> {};

class FacehairWearItemData final
    : public SlotWearItemData<&ProfileData::WearFacehairItemId, &ProfileData::SetWearFacehairItemId> {};

} // namespace Vesperlock::inline General::inline Data
