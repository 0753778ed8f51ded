/*
 * Checks the rules of the Links puzzle without views: which level a progress selects, what loading
 * creates, when a field counts as solved and what the lens booster does. Two notions of "right"
 * are kept apart. The solved check compares the colours of sides that meet, while home, for the
 * lens and the helpers here, means the very tile authored for that cell. Swaps and check signals
 * take effect at the end of the frame, so a Step has to follow before a solved signal can be
 * counted; the lens acts at once.
 */
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Signals/GameSignals.h"
#include "Links/Data/LinksSessionData.h"
#include "Links/LinksTest.h"
#include "Links/Signals/LinksSignals.h"
#include "Links/Systems/LinksLoadPresetSystem.h"

#include <algorithm>
#include <vector>

namespace Vesperlock::Tests {
namespace {

using namespace Links;

/// The four cells of the first level, whose tiles all differ and fit together in one way only.
constexpr Vector2Int TopLeft{0, 0};
constexpr Vector2Int TopRight{1, 0};
constexpr Vector2Int BottomLeft{0, 1};
constexpr Vector2Int BottomRight{1, 1};

class LinksRulesTest : public LinksTest {
protected:
    static BoosterData& Lens() { return *BoostersCollection::Instance().GetBoosterById(LensBoosterId); }

    // Compares the addresses of the colour arrays, not their contents, so two tiles of equal
    // colours still have separate homes. The tile must stand on an enabled cell, since the cell is
    // dereferenced unchecked.
    static bool IsHome(const LinksObjectData& object) {
        return Cells().GetCellByGridPosition(object.GridPosition())->Colors == object.Colors();
    }

    static int TilesAway() {
        std::vector<LinksObjectData*> objects;
        Objects().GetObjects(objects);
        return static_cast<int>(std::ranges::count_if(objects, [](const LinksObjectData* o) { return !IsHome(*o); }));
    }
};

TEST(LinksPresetChoiceTest, EachPresetInTurnThenTheSegmentBeforeTheSpareRepeats) {
    // Five presets with a segment of two, then the same with segment lengths that the content check refuses.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {2, {0, 1, 2, 3, 2, 3, 2, 3}},
        {0, {0, 1, 2, 3, 3, 3, 3, 3}},
        {9, {0, 1, 2, 3, 0, 1, 2, 3}},
    };
    // The fifth preset, index 4, is the spare and is not chosen in any row. With a segment of two,
    // progress 0 to 3 plays 0 to 3, then 4 goes back to 2 and 5 to 3. A segment of 0 behaves as 1
    // and repeats index 3; a segment of 9 behaves as 4 and repeats all but the spare.
    for (const auto& [segment, expected] : cases) {
        std::vector<int> chosen;
        chosen.reserve(expected.size());
        for (int progress = 0; progress < 8; ++progress) {
            chosen.push_back(LinksLoadPresetSystem::ChoosePresetIndex(progress, 5, segment));
        }
        EXPECT_EQ(chosen, expected) << "segment " << segment;
    }
}

TEST_F(LinksRulesTest, TheLoadMakesACellAndATileAtHomeForEachEnabledCell) {
    const SignalLog<LinksPresetLoadedSignal> loaded;
    // A word is one tile with a letter for each of its six sides, a dot being a plain side, and
    // "-" is a disabled cell. Three columns by two rows less one disabled cell leave five.
    ASSERT_NO_FATAL_FAILURE(PlayField(R"(["..rr..  -       ......", ".r....  rr...r  ...r.."])"));
    EXPECT_EQ(loaded.Count(), 1);
    const auto& preset = *LinksSessionData::Current().LevelPreset;
    EXPECT_EQ(preset.Field().Columns(), 3);
    EXPECT_EQ(preset.Field().Rows(), 2);
    EXPECT_EQ(Cells().RecordsCount(), 5);
    EXPECT_EQ(Objects().RecordsCount(), 5);
    EXPECT_EQ(Cells().GetCellByGridPosition({1, 0}), nullptr);
    for (const Vector2Int cell : {Vector2Int{0, 0}, Vector2Int{2, 0}, Vector2Int{0, 1}, Vector2Int{1, 1}}) {
        const LinksObjectData& object = At(cell);
        // The very array of the authored tile, which is what tells tiles apart.
        EXPECT_EQ(object.Colors(), &preset.Field().At(cell).Object.Colors());
        EXPECT_EQ(Cells().GetCellByGridPosition(cell)->Colors, object.Colors());
        EXPECT_TRUE(object.IsDraggable());
    }
    // The first letter of "rr...r" is side 0.
    EXPECT_EQ((*At({1, 1}).Colors())[0], LinksColor::Red);
}

TEST_F(LinksRulesTest, TheCheckReportsASolvedFieldOnceAFrameAndEveryTime) {
    ASSERT_NO_FATAL_FAILURE(Play(0));
    const SignalLog<LocationSolvedSignal> solved;
    Step();
    EXPECT_EQ(solved.Count(), 0) << "Nothing asked for a check";
    // Two requests within a frame are answered by one check.
    Send(LinksCheckFieldSignal{});
    Send(LinksCheckFieldSignal{});
    EXPECT_EQ(solved.Count(), 0) << "The check waits for the end of the frame";
    Step();
    EXPECT_EQ(solved.Count(), 1);
    // The field has not changed since the last report, yet a new request is answered again.
    Send(LinksCheckFieldSignal{});
    Step();
    EXPECT_EQ(solved.Count(), 2);

    // Unsolved by any swap of two of these four, which differ; solved again once swapped back.
    Swap(TopLeft, BottomRight);
    Step();
    // Now all four tiles are away. The next swap brings one pair home and still leaves the other
    // pair crossed, so the count stays at 2 until the last swap.
    Swap(TopRight, BottomLeft);
    Step();
    Swap(TopLeft, BottomRight);
    Step();
    EXPECT_EQ(solved.Count(), 2);
    Swap(TopRight, BottomLeft);
    Step();
    EXPECT_EQ(solved.Count(), 3);
}

TEST_F(LinksRulesTest, AColouredSideFacingTheBorderOrAPlainSideIsNotSolved) {
    // The tile at (1, 1) is the plain one, so trading it with a blue tile leaves blue sides
    // without a match.
    ASSERT_NO_FATAL_FAILURE(PlayField(R"(["..bb..  .....b", "b.....  ......"])"));
    const SignalLog<LocationSolvedSignal> solved;
    Swap({1, 1}, {0, 0});
    Step();
    EXPECT_EQ(solved.Count(), 0) << "A blue side faces the border";
    Swap({1, 1}, {0, 0});
    // The first swap is undone in the same frame, so the one check at its end sees just this
    // second swap.
    Swap({1, 1}, {1, 0});
    Step();
    EXPECT_EQ(solved.Count(), 0) << "A blue side faces a plain one";
}

TEST_F(LinksRulesTest, TheLensIgnoresOtherBoostersAndCompletesEvenWhenAllIsHome) {
    ASSERT_NO_FATAL_FAILURE(Play(0));
    // An id that is not the lens's must leave its state alone.
    Send(UseBoosterSignal{.BoosterId = LensBoosterId - 1});
    EXPECT_EQ(Lens().State(), BoosterState::Idle);

    Send(UseBoosterSignal{.BoosterId = LensBoosterId});
    // The booster has to complete even with nothing to move. No tile gets pinned in that case.
    EXPECT_EQ(Lens().State(), BoosterState::Completed);
    EXPECT_EQ(TilesAway(), 0);
    EXPECT_TRUE(At(TopLeft).IsDraggable());
}

TEST_F(LinksRulesTest, TheLensSwapsAMisplacedTileWithWhatStandsOnItsHomeAndPinsIt) {
    ASSERT_NO_FATAL_FAILURE(Play(0));
    Swap(TopLeft, BottomRight);
    Swap(TopRight, BottomLeft);
    Step();
    ASSERT_EQ(TilesAway(), 4);
    std::vector<LinksObjectData*> objects;
    Objects().GetObjects(objects);

    int moves = 0;
    // Serves as the key of the subscriptions below and is declared before them, so it outlives
    // every signal the test causes.
    const Engine::Object owner;
    for (LinksObjectData* object : objects) {
        object->OnGridPositionChanged.Add(&owner, [&moves] { ++moves; });
    }
    Send(UseBoosterSignal{.BoosterId = LensBoosterId});
    // Every tile here stands on another's home, so each swap brings two home.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(TilesAway(), 2);
    // The lens pins the tile it chose to bring home. The one it displaced also landed on its home
    // here, but stays draggable.
    const auto pinned = std::ranges::count_if(objects, [](const LinksObjectData* o) { return !o->IsDraggable(); });
    EXPECT_EQ(pinned, 1);
    for (const LinksObjectData* object : objects) {
        EXPECT_TRUE(object->IsDraggable() || IsHome(*object));
    }

    // The second use brings the remaining pair home.
    Send(UseBoosterSignal{.BoosterId = LensBoosterId});
    EXPECT_EQ(TilesAway(), 0);
    const SignalLog<LocationSolvedSignal> solved;
    Send(LinksCheckFieldSignal{});
    Step();
    EXPECT_EQ(solved.Count(), 1);
}

TEST_F(LinksRulesTest, PlainTilesAreSolvedAnywhereThoughTheLensTellsThemApart) {
    ASSERT_NO_FATAL_FAILURE(PlayField(R"(["......  ......"])"));
    // Not the authored arrangement, and still solved.
    Swap({0, 0}, {1, 0});
    // The log is opened after the swap yet in time, since the check waits for the end of the
    // frame.
    const SignalLog<LocationSolvedSignal> solved;
    Step();
    EXPECT_EQ(solved.Count(), 1);
    Send(UseBoosterSignal{.BoosterId = LensBoosterId});
    // Both tiles are plain, but their arrays are distinct, so after the swap each was away from
    // home and the lens put them back.
    EXPECT_EQ(TilesAway(), 0);
}

} // namespace
} // namespace Vesperlock::Tests
