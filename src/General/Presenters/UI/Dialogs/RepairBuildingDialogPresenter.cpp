/*
 * Shows what a building's repair costs and pays, and takes the payment. A signal picks the
 * building, which stays in _buildingData for Repair to use. Repair withdraws the price, notes the
 * building as paid and sends a signal for the repair itself; it does not change the building's
 * state here.
 */
#include "General/Presenters/UI/Dialogs/RepairBuildingDialogPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Requirements/ItemRequirementData.h"
#include "General/Extensions/RequirementsExtensions.h"
#include "General/Presenters/Requests.h"
#include "General/Presenters/UI/Elements/ElementPanels.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

void RepairBuildingDialogPresenter::Describe(Engine::Schema<RepairBuildingDialogPresenter>& schema) {
    using Self = RepairBuildingDialogPresenter;
    schema.Base<DialogPresenter>();
    schema.Field("requirementsPanel", &Self::_requirementsPanel);
    schema.Field("rewardPanel", &Self::_rewardPanel);
    schema.Id<BuildingData>("tutorialBuildingId", &Self::_tutorialBuildingId);
    schema.Field("tutorialArrow", &Self::_tutorialArrow);
    schema.Action("Repair", &Self::Repair);
}

void RepairBuildingDialogPresenter::OnWake() {
    DialogPresenter::OnWake();
    _requirementsPanel->Initialize();
    _rewardPanel->Initialize();
    SignalsManager::Instance().AddListener<&RepairBuildingDialogPresenter::OnShowRepairBuildingDialog>(this);
}

void RepairBuildingDialogPresenter::OnShowRepairBuildingDialog(const ShowRepairBuildingDialogSignal& signal) {
    BuildingData* building = BuildingsCollection::Instance().GetBuildingById(signal.BuildingId);
    // An unknown id leaves the building shown before in place and opens nothing.
    if (building == nullptr) {
        return;
    }
    _buildingData = building;
    _requirementsPanel->Reset();
    for (const RequirementData* requirement : building->RepairRequirements()) {
        // Compares the exact type, so a requirement of any other class, even one derived from
        // ItemRequirementData, gets no row. The exact match is also what makes the static_cast
        // below valid. Repair still passes the whole list to Withdraw, including requirements that
        // have no row.
        if (typeid(*requirement) == typeid(ItemRequirementData)) {
            _requirementsPanel->AddElement(static_cast<const ItemRequirementData*>(requirement), false);
        }
    }
    ListRewards(*_rewardPanel, building->RepairRewards());
    _tutorialArrow->SetActive(signal.BuildingId == _tutorialBuildingId);
    Show();
}

bool RepairBuildingDialogPresenter::Hide() {
    // Turned off before the base call, so the arrow goes even when the base dialog reports that it
    // did not hide.
    _tutorialArrow->SetActive(false);
    return DialogPresenter::Hide();
}

void RepairBuildingDialogPresenter::Repair() {
    const BuildingData& building = *_buildingData;
    // A building that is no longer destroyed, or was already paid for, only closes the dialog. If
    // building 7 is paid for and shown again during its repair, a second press withdraws nothing.
    if (building.State() != BuildingState::Destroyed || _paidBuildingIds.contains(building.Id())) {
        Hide();
        return;
    }
    // A failed payment leaves the dialog open and the building out of the paid set, so the player
    // can try again.
    if (ErrorData error; !RequirementsExtensions::Withdraw(building.RepairRequirements(), error)) {
        ShowRefusal(error);
        return;
    }
    // Noted before the signal is sent, so the building already counts as paid while listeners
    // handle it.
    _paidBuildingIds.insert(building.Id());
    SignalsManager::Instance().Send(RepairBuildingSignal{.BuildingId = building.Id()});
    Hide();
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
