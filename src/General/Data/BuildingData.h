#pragma once

#include "Engine/Core/Math.h"
#include "General/Data/Api/BuildingState.h"
#include "General/Data/BaseData.h"
#include "General/Data/Requirements/RequirementData.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Data/SavedRow.h"

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::inline General::inline Data {

/// A building of the town map, which may have to be repaired.
class BuildingData final : public BaseData {
public:
    static void Describe(Engine::Schema<BuildingData>& schema);

    const std::string& Name() const { return _name; }
    const Engine::Sprite* BrokenIcon() const { return _brokenIcon; }
    /// The picture of the building standing; where none is given, the broken one serves.
    const Engine::Sprite* RepairedIcon() const { return _repairedIcon != nullptr ? _repairedIcon : _brokenIcon; }
    const RequirementList& RepairRequirements() const { return _repairRequirements; }
    const RewardList& RepairRewards() const { return _repairRewards; }

    /// The state of a new game.
    BuildingState DefaultState() const { return _defaultState; }
    BuildingState State() const { return static_cast<BuildingState>(_dynamicData->State); }
    /// Saves and announces the state, changed or not.
    void SetState(BuildingState state);

    float HighlightDuration() const { return _highlightDuration; }
    void SetHighlightDuration(float seconds) { _highlightDuration = seconds; }
    /// Where the building's view stands; hints send the camera there.
    Vector2 MapPosition() const { return _mapPosition; }
    void SetMapPosition(Vector2 position) { _mapPosition = position; }

    void LoadDynamicData() override;

private:
    std::string _name;
    const Engine::Sprite* _brokenIcon = nullptr;
    const Engine::Sprite* _repairedIcon = nullptr;
    RequirementList _repairRequirements;
    RewardList _repairRewards;
    BuildingState _defaultState = BuildingState::Destroyed;

    SavedRow<Rows::Buildings> _dynamicData;
    float _highlightDuration = 0;
    Vector2 _mapPosition{};
};

} // namespace Vesperlock::inline General::inline Data
