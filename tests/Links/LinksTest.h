#pragma once

#include "General/RulesTest.h"
#include "Links/Data/Collections/LinksCellsCollection.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"

#include <string_view>

namespace Vesperlock::Tests {

/// The shipped game without views, whose observatory plays the shipped Links levels.
class LinksTest : public RulesTest {
protected:
    static constexpr int ObservatoryId = 907;
    static constexpr int LensBoosterId = 1105;

    LinksTest() { OverShippedContent = true; }
    void AddTypes() override;
    void SetUp() override;

    /// Enters the observatory at that progress, so on that level, and runs frames until play starts.
    void Play(int progress);
    /// Enters the observatory on a field of the test's own, written over the first shipped level.
    void PlayField(std::string_view rows);

    static Links::LinksObjectsCollection& Objects() { return Links::LinksObjectsCollection::Instance(); }
    static Links::LinksCellsCollection& Cells() { return Links::LinksCellsCollection::Instance(); }
    static Links::LinksObjectData& At(Vector2Int cell);
    /// What the end of a tile's move asks for; the check runs at the end of the frame.
    static void Swap(Vector2Int a, Vector2Int b);
};

} // namespace Vesperlock::Tests
