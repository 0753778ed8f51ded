#pragma once

#include "General/Data/Api/BuildingState.h"
#include "General/Data/TutorialAnchor.h"
#include "General/Presenters/Presenter.h"

namespace Vesperlock::inline General::inline Data {
class BuildingData;
}

namespace Vesperlock::inline General::inline Signals {
struct BuildingStateChangedSignal;
}

namespace Vesperlock::inline General::inline Presenters {

/// A building of the town, which shows the objects of its saved state: a ruin or the building itself.
class BuildingPresenter final : public Presenter<BuildingData> {
public:
    struct StatePreset {
        static void Describe(Engine::Schema<StatePreset>& schema);

        BuildingState State = BuildingState::Destroyed;
        Engine::Handle<Engine::Transform> PresetRoot;
    };

    static void Describe(Engine::Schema<BuildingPresenter>& schema);

    void UpdateState() const;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBuildingStateChanged(const BuildingStateChangedSignal& signal) const;

    int _buildingId = 0;
    std::vector<StatePreset> _presets;
    TutorialAnchor _tutorialPointData;
};

} // namespace Vesperlock::inline General::inline Presenters
