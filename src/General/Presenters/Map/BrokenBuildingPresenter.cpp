/*
 * Handles the ruin of one building, from the tap that opens the repair dialog to the reward for
 * the finished repair. The tap itself repairs nothing: a RepairBuildingSignal for this building
 * starts a routine that plays the effect and then completes the repair. The _isRepairing flag
 * links these steps: it blocks taps and repeated signals while the effect plays, and tells
 * CompleteRepair whether there is anything left to finish.
 */
#include "General/Presenters/Map/BrokenBuildingPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/BuildingData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Presenters/Map/RepairEffectPresenter.h"
#include "General/Presenters/Map/SpritePresenter.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void BrokenBuildingPresenter::Describe(Engine::Schema<BrokenBuildingPresenter>& schema) {
    using Self = BrokenBuildingPresenter;
    schema.Id<BuildingData>("buildingId", &Self::_buildingId);
    schema.Field("repairEffectPresenter", &Self::_repairEffectPresenter);
    schema.Field("buildingSpritePresenter", &Self::_buildingSpritePresenter);
    schema.Id<AudioRecordData>("clickAudioRecordId", &Self::_clickAudioRecordId);
    schema.Id<AudioRecordData>("highlightAudioRecordId", &Self::_highlightAudioRecordId);
    schema.Id<AudioRecordData>("repairAudioRecordId", &Self::_repairAudioRecordId);
}

void BrokenBuildingPresenter::OnTap(Vector3 /*position*/) {
    // While the repair plays, the building is paid for: a second dialog would take a second payment.
    if (_isRepairing) {
        return;
    }
    SignalsManager::Instance().Send(ShowRepairBuildingDialogSignal{.BuildingId = Data()->Id()});
    PlaySound(_clickAudioRecordId);
}

void BrokenBuildingPresenter::OnWake() {
    // The handlers use Data() without a null test, so the authored id has to name a building that
    // the collection knows.
    SetData(BuildingsCollection::Instance().GetBuildingById(_buildingId));
}

void BrokenBuildingPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<&BrokenBuildingPresenter::OnRepairBuilding>(this);
    SignalsManager::Instance().AddListener<&BrokenBuildingPresenter::OnHighlightBuilding>(this);
}

void BrokenBuildingPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<&BrokenBuildingPresenter::OnRepairBuilding>(this);
    SignalsManager::Instance().RemoveListener<&BrokenBuildingPresenter::OnHighlightBuilding>(this);
}

void BrokenBuildingPresenter::OnDestroy() {
    // If the object goes while the effect still plays, the routine can't reach its last step, so
    // the reward and the new state are given here. After a finished repair, or with none begun,
    // this does nothing.
    CompleteRepair();
}

void BrokenBuildingPresenter::OnHighlightBuilding(const HighlightBuildingSignal& signal) const {
    // A building that is no longer destroyed ignores the highlight, even when the id matches.
    if (signal.BuildingId != Data()->Id() || Data()->State() != BuildingState::Destroyed) {
        return;
    }
    _buildingSpritePresenter->Highlight(signal.Duration);
    PlaySound(_highlightAudioRecordId);
}

void BrokenBuildingPresenter::OnRepairBuilding(const RepairBuildingSignal& signal) {
    if (signal.BuildingId != _buildingId || _isRepairing) {
        return;
    }
    // Raised before the routine starts, because CompleteRepair returns without a reward while the
    // flag is down.
    _isRepairing = true;
    StartRoutine(RepairInstructions());
}

Routine BrokenBuildingPresenter::RepairInstructions() {
    PlaySound(_repairAudioRecordId);
    co_await _repairEffectPresenter->PlayEffect();
    SetEnabled(false);
    CompleteRepair();
}

void BrokenBuildingPresenter::CompleteRepair() {
    // Reads and lowers the flag in one step, before anything is granted. The routine and OnDestroy
    // may both get here, and whichever comes second finds false and can't grant the rewards twice.
    if (!std::exchange(_isRepairing, false)) {
        return;
    }
    BuildingData& building = *Data();
    DropCollection::Instance().Grant(building.RepairRewards(), "Building restoration reward: " + building.Name());
    building.SetState(BuildingState::Normal);
}

} // namespace Vesperlock::inline General::inline Presenters
