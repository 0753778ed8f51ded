#pragma once

#include "Engine/Core/Random.h"
#include "General/RulesTest.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"
#include "Match3/Data/Match3Object.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Data/Modifications/Match3Modifications.h"

#include <optional>

namespace Vesperlock::Tests {

/// The shipped game without views, whose mill plays the shipped levels. `BoardViews` may stand in for the board's.
class Match3Test : public RulesTest {
protected:
    static constexpr int MillId = 906;

    Match3Test() { OverShippedContent = true; }
    void AddTypes() override;

    /// Enters the mill at that progress, so on that level, and runs frames until play starts.
    void Play(int progress, bool withViews = true);
    /// Runs frames until nothing moves and nothing holds the game; false when that does not happen.
    bool Settle(int patience = 600);

    static Match3::Match3ObjectsCollection& Objects() { return Match3::Match3ObjectsCollection::Instance(); }
    static Match3::Match3CellsCollection& Cells() { return Match3::Match3CellsCollection::Instance(); }
    static Match3::Match3ObjectData* At(Vector2Int cell) {
        return Objects().GetObjectByGridPositionAndLayer(cell, Match3::Match3Layer::Foreground);
    }
    /// The gem colours that the running level's generators draw.
    static std::vector<const Match3::Match3Modification*> DropColors();
    /// Enters the mill on a level of the test's own, written over the first shipped one. `symbols` adds to the legend.
    void PlayBoard(std::string_view rows, std::string_view requirements, std::string_view symbols = "{}",
                   bool withViews = true);
    /// What the cell view does with a touch: the object on top toggles, if it may be selected now.
    static void Touch(Vector2Int cell);
    /// Looked for plainly: a pair of neighbours to swap that sets specials off or leaves a line of three.
    static std::optional<std::pair<Vector2Int, Vector2Int>> FindMove();
    /// Gives the object a colour of its own, and nothing else.
    static void Paint(Match3::Match3ObjectData& object, const Match3::Match3Modification* color);
};

} // namespace Vesperlock::Tests
