#pragma once

#include "General/Data/Hints/HintData.h"

namespace Vesperlock::inline General::inline Data::inline Hints {

/// Points at the collections button and opens the collections.
class CombineCollectionHint final : public HintData {
public:
    static void Describe(Engine::Schema<CombineCollectionHint>& schema);

    int CollectionId() const { return _collectionId; }
    std::string GetDescription() const override;
    void ExecuteActions() const override;
    std::string ToString() const override;

private:
    int _collectionId = 0;
};

/// Shows the building of a location and opens the location's dialog.
class ExploreLocationHint final : public HintData {
public:
    static void Describe(Engine::Schema<ExploreLocationHint>& schema);

    int LocationId() const { return _locationId; }
    std::string GetDescription() const override;
    void ExecuteActions() const override;
    std::string ToString() const override;

private:
    int _locationId = 0;
};

/// Shows where a monster stands and opens the fight dialog.
class FightMonsterHint final : public HintData {
public:
    static void Describe(Engine::Schema<FightMonsterHint>& schema);

    int MonsterId() const { return _monsterId; }
    std::string GetDescription() const override;
    void ExecuteActions() const override;
    std::string ToString() const override;

private:
    int _monsterId = 0;
};

/// Shows a broken building and opens the repair dialog.
class RepairBuildingHint final : public HintData {
public:
    static void Describe(Engine::Schema<RepairBuildingHint>& schema);

    int BuildingId() const { return _buildingId; }
    std::string GetDescription() const override;
    void ExecuteActions() const override;
    std::string ToString() const override;

private:
    int _buildingId = 0;
};

} // namespace Vesperlock::inline General::inline Data::inline Hints
