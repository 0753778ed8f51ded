#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Presenter.h"
#include "General/Signals/Locations/LocationSignals.h"

namespace Vesperlock::inline General::inline Data {
class BuildingData;
}

namespace Vesperlock::inline General::inline Signals {
struct RepairBuildingSignal;
}

namespace Vesperlock::inline General::inline Presenters {

class RepairEffectPresenter;
class SpritePresenter;

/// The ruin of a building: a tap asks for its repair, and a confirmed repair plays here.
class BrokenBuildingPresenter final : public Presenter<BuildingData>, public ITapListener {
public:
    static void Describe(Engine::Schema<BrokenBuildingPresenter>& schema);

    void OnTap(Vector3 position) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnHighlightBuilding(const HighlightBuildingSignal& signal) const;
    void OnRepairBuilding(const RepairBuildingSignal& signal);
    Routine RepairInstructions();
    /// The repair was paid for, so it completes once even when the map goes before its effect has ended.
    void CompleteRepair();

    int _buildingId = 0;
    Engine::Handle<RepairEffectPresenter> _repairEffectPresenter;
    Engine::Handle<SpritePresenter> _buildingSpritePresenter;
    int _clickAudioRecordId = 0;
    int _highlightAudioRecordId = 0;
    int _repairAudioRecordId = 0;

    bool _isRepairing = false;
};

} // namespace Vesperlock::inline General::inline Presenters
