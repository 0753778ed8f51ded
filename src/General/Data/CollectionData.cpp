/*
 * Describes how a collection is read from content and carries out the two halves of a combine.
 * WithdrawCombinePrice must succeed before CompleteCombine is called, since the second half checks
 * nothing itself. The count of combines lives in a saved row, bound by LoadDynamicData.
 */
#include "General/Data/CollectionData.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Saturate.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Items/ItemData.h"
#include "General/Extensions/RequirementsExtensions.h"

namespace Vesperlock::inline General::inline Data {

void CollectionData::Describe(Engine::Schema<CollectionData>& schema) {
    schema.Base<BaseData>();
    schema.Term("name", &CollectionData::_name);
    schema.Field("combineRequirements", &CollectionData::_combineRequirements);
    schema.Field("parts", &CollectionData::_parts).Required();
    schema.Id<ItemData>("resultItemId", &CollectionData::_resultItemId);
    schema.Field("rewards", &CollectionData::_rewards);
    schema.Field("fixtures", &CollectionData::_fixtures);
}

void CollectionData::SetCollectedTimes(int times) {
    _dynamicData->CollectedTimes = times;
    _dynamicData.Save();
}

int CollectionData::FoundPartsCount() const {
    // Counts satisfied entries, not items: with three parts of which two are satisfied, the result
    // is 2.
    return static_cast<int>(std::ranges::count_if(_parts, [](const auto* part) { return part->IsSatisfied(); }));
}

bool CollectionData::WithdrawCombinePrice(ErrorData& error) const {
    // Parts and fixtures are joined so that they are tested and paid as one price.
    RequirementList price(_parts.begin(), _parts.end());
    price.insert(price.end(), _fixtures.begin(), _fixtures.end());
    // The && order matters: both tests come before the withdrawal, so a failed test takes nothing.
    return RequirementsExtensions::IsSatisfied(price, error) &&
           RequirementsExtensions::IsSatisfied(_combineRequirements, error) &&
           RequirementsExtensions::Withdraw(price, error);
}

void CollectionData::CompleteCombine() {
    DropCollection::Instance().Grant(_rewards, "Combine collection reward: " + _name);
    DropCollection::Instance().Grant(_resultItemId, 1, "Collection result: " + _name);
    // Widened to 64 bits before adding, so a count of 2147483647 does not overflow and is held at
    // the limit.
    SetCollectedTimes(Engine::Saturate(int64_t{CollectedTimes()} + 1));
}

void CollectionData::LoadDynamicData() {
    _dynamicData.Bind({.Id = Id()});
}

} // namespace Vesperlock::inline General::inline Data
