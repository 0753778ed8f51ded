#pragma once

#include "General/Data/BaseData.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Data/SavedRow.h"

namespace Vesperlock::inline General::inline Data {

/// Parts and fixtures that the player gathers and combines into a result item, any number of times.
class CollectionData final : public BaseData {
public:
    static void Describe(Engine::Schema<CollectionData>& schema);

    const std::string& Name() const { return _name; }
    /// Tested by a combine, and never paid.
    const RequirementList& CombineRequirements() const { return _combineRequirements; }
    const ItemRequirementList& Parts() const { return _parts; }
    int ResultItemId() const { return _resultItemId; }
    const RewardList& Rewards() const { return _rewards; }
    const ItemRequirementList& Fixtures() const { return _fixtures; }

    int CollectedTimes() const { return _dynamicData->CollectedTimes; }
    void SetCollectedTimes(int times);
    /// The parts of which the player has enough.
    int FoundPartsCount() const;

    /// The first half of a combine: pays the parts and the fixtures if they and the combine requirements are all met.
    bool WithdrawCombinePrice(ErrorData& error) const;
    /// The second half: grants the rewards and the result item, and counts the combine.
    void CompleteCombine();

    void LoadDynamicData() override;

private:
    std::string _name;
    RequirementList _combineRequirements;
    ItemRequirementList _parts;
    int _resultItemId = 0;
    RewardList _rewards;
    ItemRequirementList _fixtures;

    SavedRow<Rows::Collections> _dynamicData;
};

} // namespace Vesperlock::inline General::inline Data
