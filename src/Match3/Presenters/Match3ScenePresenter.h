#pragma once

#include "General/Data/HashSet.h"
#include "General/Presenters/Presenter.h"

#include <vector>

namespace Vesperlock::Engine {
class SpriteRenderer;
}

namespace Vesperlock::Match3::inline Data {
class Match3LevelPreset;
class Match3ObjectData;
inline namespace Modifications {
class Match3Modification;
}
} // namespace Vesperlock::Match3::inline Data

namespace Vesperlock::Match3::inline Signals {
struct Match3ObjectGeneratedSignal;
}

namespace Vesperlock::Match3::inline Presenters {

/// Gives the loaded board and every generated object a view, fits the board to the screen, and plays the finale
/// once the goals are met.
class Match3ScenePresenter final : public Presenter<> {
public:
    static void Describe(Engine::Schema<Match3ScenePresenter>& schema);

    std::string ToString() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectGenerated(const Match3ObjectGeneratedSignal& signal);
    void SpawnObject(Match3ObjectData* object);
    Routine SpawnField();
    Routine OnAllRequirementsCollected();
    Routine WaitForAllObjectsIdle(HashSet<Match3ObjectData*>& objectSet);

    /// Authored with the scene; the levels are chosen by the load.
    std::vector<const Match3LevelPreset*> _presets;
    std::vector<const Match3Modification*> _finalModifications;
    Engine::Handle<Engine::Transform> _fieldTransform;
    Engine::Handle<Engine::SpriteRenderer> _flareRenderer;
    std::vector<Vector3> _flarePath;
    float _flareMoveDuration = 1;
    int _requirementsCollectedAudioRecordId = 0;
};

} // namespace Vesperlock::Match3::inline Presenters
