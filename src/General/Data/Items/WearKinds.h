#pragma once

#include "General/Data/Items/WearItemData.h"
#include "General/Data/ProfileData.h"

namespace Vesperlock::inline General::inline Data {

/// A wear item whose slot is that property of the profile.
template <auto Slot, auto SetSlot>
class SlotWearItemData : public WearItemData {
public:
    void PutOn() override { (ProfileData::Current().*SetSlot)(Id()); }
    void TakeOff() override { (ProfileData::Current().*SetSlot)(0); }
    bool IsOn() const override { return (ProfileData::Current().*Slot)() == Id(); }
};

class HairWearItemData final : public SlotWearItemData<&ProfileData::WearHairItemId, &ProfileData::SetWearHairItemId> {
};

class HatWearItemData final : public SlotWearItemData<&ProfileData::WearHatItemId, &ProfileData::SetWearHatItemId> {};

class GlassesWearItemData final
    : public SlotWearItemData<&ProfileData::WearGlassesItemId, &ProfileData::SetWearGlassesItemId> {};

class ShirtWearItemData final
    : public SlotWearItemData<&ProfileData::WearShirtItemId, &ProfileData::SetWearShirtItemId> {};

class EarringsWearItemData final
    : public SlotWearItemData<&ProfileData::WearEarringsItemId, &ProfileData::SetWearEarringsItemId> {};

class TattooWearItemData final
    : public SlotWearItemData<&ProfileData::WearTattooItemId, &ProfileData::SetWearTattooItemId> {};

class BeedsWearItemData final
    : public SlotWearItemData<&ProfileData::WearBeedsItemId, &ProfileData::SetWearBeedsItemId> {};

class FacehairWearItemData final
    : public SlotWearItemData<&ProfileData::WearFacehairItemId, &ProfileData::SetWearFacehairItemId> {};

} // namespace Vesperlock::inline General::inline Data
