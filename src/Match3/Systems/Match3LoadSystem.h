#pragma once

#include "General/Systems/System.h"
#include "Match3/Data/Match3LevelPreset.h"

namespace Vesperlock::Match3::inline Data {
class Match3ObjectData;
}

namespace Vesperlock::Match3::inline Systems {

/// Builds the board of one level when the scene wakes, chosen by the location's progress, and announces it ready.
class Match3LoadSystem final : public System {
public:
    static void Describe(Engine::Schema<Match3LoadSystem>& schema);

    /// The preset for a progress: each in turn, then the last run of `presetsSegmentLength` over and over.
    /// The final entry of the list is never chosen.
    const Match3LevelPreset& ChoosePreset(int progress) const;
    const std::vector<const Match3LevelPreset*>& Presets() const { return _presets; }
    /// Fills the session's tuning and the registries from the preset.
    void Load(const Match3LevelPreset& preset);

private:
    void OnWake() override;
    Routine ExecuteInstructions();
    void ChooseColor(Match3ObjectData& object, std::span<const Match3LevelPreset::DropData> drop) const;

    std::vector<const Match3LevelPreset*> _presets;
    Vector2 _cellSize{1.28f};
    float _dropSpeed = 6;
    float _dropSpeedMultiplierDelta = 0.3f;
    int _presetsSegmentLength = 1;
};

} // namespace Vesperlock::Match3::inline Systems
