#include "HiddenObjects/Data/LayoutCounts.h"

#include "Engine/Core/Math.h"

#include <cmath>

namespace Vesperlock::HiddenObjects::inline Data {
namespace {

/// The threshold grows as the square root of the level and reaches 1, every view, at level 4.
constexpr float LevelsToFull = 5;
constexpr float ViewsPerThreshold = 40;
constexpr float SearchedShare = 0.4f;

} // namespace

LayoutCounts LayoutCounts::ForLevel(int level) {
    const float root = std::sqrt((static_cast<float>(level) + 1) / LevelsToFull);
    const float threshold = static_cast<float>(Engine::RoundToInt(root * 10)) / 10;
    const int visible = Engine::RoundToInt(threshold * ViewsPerThreshold);
    return {.Threshold = threshold,
            .Visible = visible,
            .Searched = Engine::RoundToInt(static_cast<float>(visible) * SearchedShare)};
}

} // namespace Vesperlock::HiddenObjects::inline Data
