#pragma once

#include "General/Presenters/UI/Dialogs/DialogPresenter.h"

#include <unordered_set>

namespace Vesperlock::inline General::inline Data {
class BuildingData;
}

namespace Vesperlock::inline General::inline Signals::inline UserInterface {
struct ShowRepairBuildingDialogSignal;
}

namespace Vesperlock::inline General::inline Presenters::inline UI {
class ItemRequirementsPanelPresenter;
class RewardPanelPresenter;
} // namespace Vesperlock::inline General::inline Presenters::inline UI

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {

/// A broken building's price and reward. Paying it hands the repair to the building on the map.
class RepairBuildingDialogPresenter final : public DialogPresenter {
public:
    static void Describe(Engine::Schema<RepairBuildingDialogPresenter>& schema);

    bool Hide() override;
    /// Pays each building once: while its repair plays it is still destroyed, and may be shown again.
    void Repair();
    /// The building shown last.
    const BuildingData* Building() const { return _buildingData; }

private:
    void OnWake() override;
    void OnShowRepairBuildingDialog(const ShowRepairBuildingDialogSignal& signal);

    Engine::Handle<ItemRequirementsPanelPresenter> _requirementsPanel;
    Engine::Handle<RewardPanelPresenter> _rewardPanel;
    int _tutorialBuildingId = 0;
    Engine::Handle<Engine::SceneObject> _tutorialArrow;
    BuildingData* _buildingData = nullptr;
    std::unordered_set<int> _paidBuildingIds;
};

} // namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs
