/*
 * Keeps the objects of a building on the map in step with its state. The state is applied on
 * enabling and again whenever a change signal names this building. While enabled, the presenter
 * also offers its transform as a tutorial point, which it releases on disabling.
 */
#include "General/Presenters/Map/BuildingPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "General/Data/BuildingData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"

namespace Vesperlock::inline General::inline Presenters {

void BuildingPresenter::StatePreset::Describe(Engine::Schema<StatePreset>& schema) {
    schema.Field("state", &StatePreset::State);
    schema.Field("presetRoot", &StatePreset::PresetRoot);
}

void BuildingPresenter::Describe(Engine::Schema<BuildingPresenter>& schema) {
    schema.Id<BuildingData>("buildingId", &BuildingPresenter::_buildingId);
    schema.Field("presets", &BuildingPresenter::_presets);
}

void BuildingPresenter::UpdateState() const {
    for (const StatePreset& preset : _presets) {
        // Presets that match are switched on and the others off. With one preset for Destroyed and
        // one for Normal, a repaired building loses the first and shows the second; a state
        // without a preset shows none of them.
        preset.PresetRoot->Owner().SetActive(preset.State == Data()->State());
    }
}

void BuildingPresenter::OnWake() {
    SetData(BuildingsCollection::Instance().GetBuildingById(_buildingId));
}

void BuildingPresenter::OnEnable() {
    const Vector3 position = Transform().Position();
    Data()->SetMapPosition({position.x, position.y});
    SignalsManager::Instance().AddListener<&BuildingPresenter::OnBuildingStateChanged>(this);
    // Changes made while the presenter was disabled sent it no signal, so the state is read
    // afresh.
    UpdateState();
    _tutorialPointData.Register(fmt::format("Map.Building#{}", _buildingId), Transform());
}

void BuildingPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<&BuildingPresenter::OnBuildingStateChanged>(this);
    _tutorialPointData.Release();
}

void BuildingPresenter::OnBuildingStateChanged(const BuildingStateChangedSignal& signal) const {
    if (signal.BuildingId == _buildingId) {
        UpdateState();
    }
}

} // namespace Vesperlock::inline General::inline Presenters
