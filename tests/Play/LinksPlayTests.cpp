/*
 * Plays the observatory's levels both by text commands and by raw finger input stepped frame by
 * frame. Tests enter a level, take tiles from the shared collections, and compare two things: the
 * cell a tile's data says it is on, and the screen point where its view is drawn. Signal logs
 * count solved fields, successes and sounds while they are alive, so where a log is created
 * decides what it counts. Data is settled in the frame of the lift, while views are measured only
 * once the game is idle again.
 */
#include "Engine/Core/World.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/RulesTest.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/SoundSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "Links/Data/Collections/LinksCellsCollection.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Links/Presenters/LinksObjectPresenter.h"
#include "Play/PlayTest.h"
#include "Playtest/Targets.h"

#include <fmt/format.h>

#include <set>

namespace Vesperlock::Tests {
namespace {

using Links::LinksCellsCollection;
using Links::LinksObjectData;
using Links::LinksObjectPresenter;
using Links::LinksObjectsCollection;

constexpr int ObservatoryId = 907;
constexpr int MapId = 901;
// Progress 0 to 11 is played through, so LevelCount - 1 enters the last level.
constexpr int LevelCount = 12;
constexpr int PickSoundId = 2101;
constexpr int SwapSoundId = 2102;
constexpr int SolvedSoundId = 2105;

class LinksPlayTest : public PlayTest {
protected:
    /// On the level that the progress chooses, once the shuffle is over.
    void Enter(int progress) {
        Run("idle");
        // What the town opened on the way home, a new level or a quest, waits for another day.
        SignalsManager::Instance().Send(HideAllDialogsSignal{});
        Run("idle");
        Observatory().SetProgress(progress);
        // Comes after the progress is set and before entering, so that the level entered is the
        // one for the new progress.
        Observatory().UpdateLevel();
        Run(fmt::format("enter {}\n idle", ObservatoryId));
    }

    static LocationData& Observatory() { return LocationsCollection::Instance().GetLocationById(ObservatoryId); }

    // Throws on an empty cell, so a wrong coordinate fails with its numbers instead of a null
    // dereference. The reference is to the collection's own tile, so later reads show its current
    // cell.
    static LinksObjectData& At(Vector2Int cell) {
        LinksObjectData* tile = LinksObjectsCollection::Instance().GetObjectByGridPosition(cell);
        if (tile == nullptr) {
            throw std::runtime_error(fmt::format("no tile at ({}, {})", cell.x, cell.y));
        }
        return *tile;
    }

    // Home is judged by colours, not by identity: a tile is home on any cell with equal colours,
    // so two tiles alike can trade places and both still be home.
    static bool IsHome(const LinksObjectData& tile) {
        return LinksCellsCollection::Instance().GetCellByGridPosition(tile.GridPosition())->Colors == tile.Colors();
    }

    // Views are matched by the address of their data, so pass the tile from the collection, not a
    // copy. Every scene of the current world is searched.
    static LinksObjectPresenter& ViewOf(const LinksObjectData& tile) {
        for (const auto& scene : Engine::World::Current().Scenes()) {
            for (LinksObjectPresenter* view : scene->Root().FindComponentsInChildren<LinksObjectPresenter>()) {
                if (view->Data() == &tile) {
                    return *view;
                }
            }
        }
        throw std::runtime_error("the tile has no view");
    }

    static const Engine::SpriteRenderer& BodyOf(const LinksObjectData& tile) {
        for (const Engine::SpriteRenderer* renderer :
             ViewOf(tile).Owner().FindComponentsInChildren<Engine::SpriteRenderer>()) {
            if (renderer->Owner().Name() == "Body") {
                return *renderer;
            }
        }
        throw std::runtime_error("the tile has no body");
    }

    /// Where the player sees the tile's middle.
    static Vector2 ScreenPointOf(Vector3 world) {
        return Vector2(CamerasManager::Instance().SceneCamera().WorldToScreen(world));
    }

    // Measures the view, not the grid position, so it follows a tile while it is dragged or
    // flying.
    static Vector2 ScreenPointOf(const LinksObjectData& tile) {
        return ScreenPointOf(ViewOf(tile).Transform().Position());
    }

    /// Where the player sees the cell's middle, which is where its anchor stands.
    static Vector2 CellPoint(Vector2Int cell) {
        // Anchor paths put the column first: {3, 2} is "Links.Cell#3:2".
        const TutorialPointData& anchor = TutorialPointsCollection::Instance().GetTutorialPointByPath(
            fmt::format("Links.Cell#{}:{}", cell.x, cell.y));
        return ScreenPointOf(anchor.Transform->Position());
    }
};

TEST_F(LinksPlayTest, TheShuffleTakesEveryTileFromHomeAndPlayWinsEveryLevelWithOneFinale) {
    for (int progress = 0; progress < LevelCount; ++progress) {
        Enter(progress);
        // Each tile is swapped once, so all but the last of an odd number leave home.
        std::vector<LinksObjectData*> tiles;
        LinksObjectsCollection::Instance().GetObjects(tiles);
        // The remainder is the exact number expected at home: 1 of nine tiles, 0 of eight.
        EXPECT_EQ(std::ranges::count_if(tiles, [](auto* tile) { return IsHome(*tile); }), std::ssize(tiles) % 2)
            << "at progress " << progress;
        // Opened after Enter and anew for each level, so the shuffle and earlier levels are not
        // counted.
        const SignalLog<LocationSolvedSignal> solved;
        const SignalLog<LocationSuccessSignal> successes;
        const SignalLog<PlaySoundSignal> sounds;
        EXPECT_THAT(Run("play"), testing::HasSubstr("solved Observatory"));
        std::set<int> heard;
        for (const PlaySoundSignal& sound : sounds.All) {
            heard.insert(sound.AudioRecordId);
        }
        // Other sounds may play too; these three must be among them.
        EXPECT_THAT(heard, testing::IsSupersetOf({PickSoundId, SwapSoundId, SolvedSoundId}));
        // The solved signal may come more than once for a level, but the success must come exactly
        // once.
        EXPECT_GE(solved.Count(), 1) << "at progress " << progress;
        EXPECT_EQ(successes.Count(), 1) << "at progress " << progress;
        EXPECT_EQ(Observatory().Progress(), progress + 1);
        // Continue leads back to the map, from where the next round enters again.
        Run("tap Continue\n idle");
        EXPECT_EQ(LocationsCollection::Instance().ActiveLocation()->Id(), MapId);
    }
}

TEST_F(LinksPlayTest, AFieldThatTheShuffleLeavesSolvedEndsWithOneFinaleUntouched) {
    // Plain tiles fit anywhere: every move of the shuffle ends on a solved field.
    Content.Write("levels/links/level-00.yaml", R"(Level00: !LinksLevelPreset
  field: ["......  ......  ......", "......  ......  -"]
)");
    Run("idle");
    // Opened before Enter, unlike in the test above, because here the shuffle itself sends the
    // solved signals that are to be counted.
    const SignalLog<LocationSolvedSignal> solved;
    const SignalLog<LocationSuccessSignal> successes;
    const SignalLog<PlaySoundSignal> sounds;
    Enter(0);
    Run("wait 5\n idle");
    EXPECT_GE(solved.Count(), 2);
    // Two or more solved signals must still give one solved sound, one success and one step of
    // progress, from 0 to 1.
    EXPECT_EQ(std::ranges::count(sounds.All, SolvedSoundId, &PlaySoundSignal::AudioRecordId), 1);
    EXPECT_EQ(successes.Count(), 1);
    EXPECT_EQ(Observatory().Progress(), 1);
    EXPECT_THAT(Run("texts"), testing::HasSubstr("Success Dialog"));
}

/// A drag that takes that many frames from one tile to another.
class LinksDragTest : public LinksPlayTest, public testing::WithParamInterface<int> {};

// Drives the finger directly, one game step per move, so that the tile can be compared with the
// finger in each frame. The two cells are two columns and two rows apart.
TEST_P(LinksDragTest, TheTileStaysUnderTheFingerAndLandsWhereDropped) {
    Enter(LevelCount - 1);
    const Vector2Int from{1, 1};
    const Vector2Int to{3, 3};
    LinksObjectData& dragged = At(from);
    LinksObjectData& other = At(to);
    const Vector2 start = CellPoint(from);
    const Vector2 end = CellPoint(to);
    const int moves = GameSessionData::Current().LocationMoves;

    Engine::Input& input = Engine::Input::Current();
    input.FingerDown(0, start);
    const int frames = GetParam();
    float farthest = 0;
    // Stops one short of the end. With 3 frames the finger stands at one third and two thirds of
    // the way, and the last third is left for the frame of the lift.
    for (int frame = 1; frame < frames; ++frame) {
        const Vector2 finger = Engine::Lerp(start, end, static_cast<float>(frame) / static_cast<float>(frames));
        input.FingerMove(0, finger);
        Game().Step();
        // The pan starts once the finger has gone a little way; from then on the tile keeps up with it.
        if (dragged.IsDragging) {
            // Measured after the step that received this finger position, so a tile trailing by a
            // frame would show as a distance. Only the worst frame is kept.
            farthest = std::max(farthest, glm::distance(ScreenPointOf(dragged), finger));
        }
    }
    // Without this the next check could pass for nothing: if the drag never began, farthest would
    // still be 0.
    EXPECT_TRUE(dragged.IsDragging);
    EXPECT_LT(farthest, 1.0f) << "pixels between the finger and the tile's middle";
    // The last step and the lift come in one frame, as they do from a hasty finger.
    input.FingerMove(0, end);
    input.FingerUp(0, end);
    Game().Step();
    EXPECT_FALSE(dragged.IsDragging);
    // Checked after a single step, before any flight can end: the swap and the move count belong
    // to the lift itself.
    EXPECT_EQ(dragged.GridPosition(), to);
    EXPECT_EQ(other.GridPosition(), from);
    EXPECT_EQ(GameSessionData::Current().LocationMoves, moves + 1);
    // The views need time to reach their cells, so their places are measured only after this.
    Run("idle");
    EXPECT_LT(glm::distance(ScreenPointOf(dragged), end), 1.0f);
    EXPECT_LT(glm::distance(ScreenPointOf(other), start), 1.0f);
}

// Slow: two seconds for the way. Fast: a flick of a few frames, each step more than half a tile.
INSTANTIATE_TEST_SUITE_P(Speeds, LinksDragTest, testing::Values(120, 3));

TEST_F(LinksPlayTest, ATileLetGoOutsideTheFieldFliesBackToItsCellAndCountsAMove) {
    Enter(LevelCount - 1);
    const Vector2Int from{0, 1};
    LinksObjectData& dragged = At(from);
    const int moves = GameSessionData::Current().LocationMoves;
    // Left of the field, above the lens.
    Run(fmt::format("drag Links.Cell#{}:{} 40,1000\n idle", from.x, from.y));
    EXPECT_EQ(dragged.GridPosition(), from);
    EXPECT_FALSE(dragged.IsDragging);
    // The move is counted even though the tile ends on the cell it came from.
    EXPECT_EQ(GameSessionData::Current().LocationMoves, moves + 1);
    EXPECT_LT(glm::distance(ScreenPointOf(dragged), CellPoint(from)), 1.0f);
}

TEST_F(LinksPlayTest, ACellIsNamedRowFirstAndAnchoredColumnFirst) {
    Enter(LevelCount - 1);
    // The socket's picture reaches lower than the socket, for its shadow.
    const Vector2 named = Playtest::Targets::Place("Cell/Row:02/Column:03/Center");
    EXPECT_LT(glm::distance(named, CellPoint({3, 2})), 4.0f);
    // Column 2, row 3 is what the name would mean if read the other way round. The distance shows
    // that the two orders really lead to different cells, so the check above cannot pass by
    // chance.
    EXPECT_GT(glm::distance(named, CellPoint({2, 3})), 50.0f);
}

TEST_F(LinksPlayTest, TheLensTakesATileHomeAndPinsItSoThatATileDroppedOnItGoesBack) {
    Enter(LevelCount - 1);
    std::vector<LinksObjectData*> tiles;
    LinksObjectsCollection::Instance().GetObjects(tiles);
    // Counts anew at each call, so it can be compared before and after the lens.
    const auto homeCount = [&] { return std::ranges::count_if(tiles, [](auto* tile) { return IsHome(*tile); }); };
    const auto before = homeCount();
    Run("tap Lens\n idle");
    // The pinned tile is recognised as the first one that can no longer be dragged.
    const auto pinned = std::ranges::find_if(tiles, [](auto* tile) { return !tile->IsDraggable(); });
    // An assertion that ends the test, since the iterator is dereferenced from here on.
    ASSERT_NE(pinned, tiles.end());
    EXPECT_TRUE(IsHome(**pinned));
    // At least one more, not exactly one: the tile that had to make room may happen to land at
    // home as well.
    EXPECT_GE(homeCount(), before + 1);
    // Being pinned also shows on the tile: its body is darkened.
    EXPECT_LT(BodyOf(**pinned).Color().R, 0.6f);

    const Vector2Int home = (*pinned)->GridPosition();
    // Any tile that can still be dragged will do. Its cell is noted before the drag, as that is
    // where it must return.
    LinksObjectData& dropped = **std::ranges::find_if(tiles, [](auto* tile) { return tile->IsDraggable(); });
    const Vector2Int away = dropped.GridPosition();
    Run(fmt::format("drag Links.Cell#{}:{} Links.Cell#{}:{}\n idle", away.x, away.y, home.x, home.y));
    EXPECT_EQ(dropped.GridPosition(), away);
    // The pinned tile must not be pushed out, or the drop would have worked as an ordinary swap.
    EXPECT_EQ((*pinned)->GridPosition(), home);
    EXPECT_LT(glm::distance(ScreenPointOf(dropped), CellPoint(away)), 1.0f);
}

} // namespace
} // namespace Vesperlock::Tests
