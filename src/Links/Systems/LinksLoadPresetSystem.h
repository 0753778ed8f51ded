#pragma once

#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::Links::inline Data {
class LinksLevelPreset;
}

namespace Vesperlock::Links::inline Systems {

/// Fills the registries from the preset that the location's progress chooses, on the scene's first frame.
class LinksLoadPresetSystem final : public System {
public:
    static void Describe(Engine::Schema<LinksLoadPresetSystem>& schema);

    /// Each preset in turn, then the `segmentLength` just before the last one over and over; the last is a spare
    /// that is never chosen. A segment length outside 1 to count - 1 is taken as the nearest of those.
    static int ChoosePresetIndex(int progress, int count, int segmentLength);
    const std::vector<const LinksLevelPreset*>& Presets() const { return _presets; }

private:
    void OnFirstFrame() override;
    Routine LoadInstructions();

    std::vector<const LinksLevelPreset*> _presets;
};

} // namespace Vesperlock::Links::inline Systems
