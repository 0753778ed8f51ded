#pragma once

#include "Engine/Content/Scenes.h"
#include "General/Data/BaseData.h"
#include "General/Data/Requirements/RequirementData.h"
#include "General/Data/Reward/RewardData.h"
#include "General/Data/SavedRow.h"

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::inline General::inline Data {

/// A playable place: the town map, a room, a puzzle or a fight.
class LocationData final : public BaseData {
public:
    static void Describe(Engine::Schema<LocationData>& schema);

    const std::string& Name() const { return _name; }
    /// The building on the map that leads here.
    int BuildingId() const { return _buildingId; }
    const Engine::Sprite* Preview() const { return _preview; }
    /// In world units; the camera keeps inside it.
    Vector2 SceneSize() const { return _sceneSize; }
    /// The price of entering.
    const RequirementList& Requirements() const { return _requirements; }
    /// Guaranteed for each visit.
    const RewardList& Reward() const { return _reward; }
    bool TimeLimited() const { return _timeLimited; }
    const std::vector<int>& Anomalies() const { return _anomalies; }
    /// The ids of the hints modes that may be drawn here.
    const std::vector<int>& Hints() const { return _hints; }
    const Engine::SceneReference& SceneReference() const { return _sceneReference; }
    bool CanDrag() const { return _canDrag; }
    bool CanZoom() const { return _canZoom; }
    const std::string& AnalyticsLocationType() const { return _analyticsLocationType; }
    /// What is played here, as the dialogs around a visit speak of it: a term T reads as T.{PlayKind} where that
    /// term is written. Empty for the plain terms.
    const std::string& PlayKind() const { return _playKind; }
    float DefaultZoom() const { return _defaultZoom; }

    /// How often the location was won. Saved, like the anomaly and the hints mode of the next visits.
    int Progress() const { return _dynamicData->Progress; }
    void SetProgress(int progress);
    int Anomaly() const { return _dynamicData->Anomaly; }
    void SetAnomaly(int anomalyId);
    int HintsMode() const { return _dynamicData->HintsMode; }
    void SetHintsMode(int hintsModeId);

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    float LevelProgress() const { return _levelProgress; }
    void SetLevelProgress(float fraction) { _levelProgress = fraction; }
    /// Derives `Level` and `LevelProgress` from `Progress`.
    void UpdateLevel();
    /// The values before the last win of this run.
    int PreviousLevel() const { return _previousLevel; }
    void SetPreviousLevel(int level) { _previousLevel = level; }
    float PreviousLevelProgress() const { return _previousLevelProgress; }
    void SetPreviousLevelProgress(float fraction) { _previousLevelProgress = fraction; }

    /// The seconds left in a time-limited location.
    float Timer() const { return _timer; }
    void SetTimer(float seconds) { _timer = seconds; }

    /// The ids of the items that can drop here, indexed at start-up.
    const std::vector<int>& DropItems() const { return _dropItems; }
    void AddDropItem(int itemId) { _dropItems.push_back(itemId); }

    void LoadDynamicData() override;

private:
    std::string _name;
    int _buildingId = 0;
    const Engine::Sprite* _preview = nullptr;
    Vector2 _sceneSize{};
    RequirementList _requirements;
    RewardList _reward;
    bool _timeLimited = false;
    std::vector<int> _anomalies;
    std::vector<int> _hints;
    Engine::SceneReference _sceneReference;
    bool _canDrag = false;
    bool _canZoom = false;
    std::string _analyticsLocationType;
    std::string _playKind;
    float _defaultZoom = 0;
    int _defHintsMode = 0;
    int _defAnomaly = 0;

    SavedRow<Rows::Locations> _dynamicData;
    std::vector<int> _dropItems;
    int _level = 0;
    int _previousLevel = 0;
    float _levelProgress = 0;
    float _previousLevelProgress = 0;
    float _timer = 0;
};

} // namespace Vesperlock::inline General::inline Data
