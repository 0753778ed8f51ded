/*
 * Checks the Match3 board without views: how rows of symbols become cells and pieces, how random
 * gems and drops get their colours, and how gravity refills gaps. PlayBoard writes a level and a
 * scene of rule systems, then enters the mill; tests of the shipped levels use the inherited Play
 * instead. A board goes on moving with each frame, so tests that examine a fresh layout pause the
 * game first. Positions are column first, then row counted from the top.
 */
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "Match3/Match3Test.h"
#include "Match3/Signals/Match3Signals.h"
#include "Match3/Systems/Match3GenerateGemsSystem.h"
#include "Match3/Systems/Match3LoadSystem.h"
#include "Match3/Systems/Match3UnloadSystem.h"

namespace Vesperlock::Tests {
namespace {

using namespace Match3;

// The text opens with a line break and indents "drop" by two spaces, because it is appended
// straight after the requirements line and has to become a key beside it.
constexpr std::string_view Drop = R"(
  drop:
    - {gem: match3/objects#Red}
    - {gem: match3/objects#Blue}
    - {gem: match3/objects#Green}
)";

/// Boards of the test's own on the shipped pieces, loaded and refilled by the shipped rules without views.
class BoardTest : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
    }

    /// A level of these rows and that drop table, with one goal of red.
    void PlayBoard(std::string_view rows, std::string_view drop = Drop) {
        // The rows bring their own indent and final line break. The extra symbol "q" is a
        // generator with a queue of Blue, Green and White; White is absent from the default drop
        // table, so a white gem can be traced to the queue.
        Content.Write(
            "levels/match3/test.yaml",
            fmt::format("Test: !Match3LevelPreset\n  field:\n    legend: match3/legend#Pieces\n"
                        "    symbols:\n      \"q\": {{generator: true, generatorQueue: [match3/objects#Blue, "
                        "match3/objects#Green, match3/objects#White]}}\n"
                        "    rows:\n{}  requirements: [{{modification: match3/modifications#Red, count: 1}}]{}",
                        rows, drop));
        // The preset is listed twice because the last one in the list is a spare that no progress
        // selects; a single entry would leave none to play.
        Content.Write("scenes/match3.yaml", R"(
- name: Registries
  Match3ObjectsCollection: {}
  Match3CellsCollection: {}
  Match3RequirementsCollection: {}
  Match3UnloadSystem: {}
- name: Board
  Match3LoadSystem: {presets: [levels/match3/test#Test, levels/match3/test#Test]}
  Match3GenerateGemsSystem: {}
  Match3MoveGemsSystem: {}
)");
        Enter(MillId);
    }

    // Names the active modification, not the gem colour, so a chained gem gives "Chain" and a rock
    // gives "Rock".
    static std::string ColorAt(Vector2Int cell) {
        const Match3ObjectData* object = At(cell);
        return object == nullptr ? "empty" : object->ActiveModification()->AssetName();
    }
};

TEST_F(BoardTest, AWordOfTheBoardIsEveryPieceOfItsSymbols) {
    PlayBoard("      - v_r  x  o\n      - =    ^  .\n");
    GameSessionData::Current().Pause(1);
    // FieldRows counts the words in a line and FieldColumns counts the lines, so x runs up to
    // FieldRows and y up to FieldColumns.
    EXPECT_EQ(Match3SessionData::Current().FieldRows, 3);
    EXPECT_EQ(Match3SessionData::Current().FieldColumns, 2);
    // The word "v_r" stacks three symbols on one cell: a generator, a plate in the background
    // layer and a red gem.
    EXPECT_EQ(ColorAt({0, 0}), "Red");
    EXPECT_TRUE(Cells().GetCellByGridPosition({0, 0})->Generator);
    EXPECT_EQ(
        Objects().GetObjectByGridPositionAndLayer({0, 0}, Match3Layer::Background)->ActiveModification()->AssetName(),
        "Plate");
    // An "x" leaves no cell at all, whereas the "o" after it makes a cell with nothing on it.
    EXPECT_EQ(Cells().GetCellByGridPosition({1, 0}), nullptr);
    EXPECT_EQ(ColorAt({2, 0}), "empty");
    EXPECT_EQ(ColorAt({0, 1}), "Chain");
    // The "=" puts a chain over a random gem, whose colour has been drawn by the time the board is
    // loaded.
    EXPECT_NE(At({0, 1})->GemColor()->AssetName(), "Random");
    EXPECT_EQ(ColorAt({1, 1}), "Rock");
    EXPECT_EQ(Match3RequirementsCollection::Instance().RecordsCount(), 1);
}

TEST_F(BoardTest, TheMovableObjectOfACellIsTheGemOverItsPlateAndThereIsNoneUnderAChainOrARock) {
    PlayBoard("      - v_r  x  o\n      - =    ^  .\n");
    GameSessionData::Current().Pause(1);
    EXPECT_EQ(Objects().GetMovableObjectAtGridPosition({0, 0}), At({0, 0}));
    // The three empty answers have different causes: a chain holds the gem, a rock does not move,
    // and the last position has no cell.
    EXPECT_EQ(Objects().GetMovableObjectAtGridPosition({0, 1}), nullptr);
    EXPECT_EQ(Objects().GetMovableObjectAtGridPosition({1, 1}), nullptr);
    EXPECT_EQ(Objects().GetMovableObjectAtGridPosition({1, 0}), nullptr);
}

TEST_F(BoardTest, TheUnloadDeletesTheGoalsThenTheObjectsThenTheCells) {
    PlayBoard("      - v_r  x  o\n      - =    ^  .\n");
    GameSessionData::Current().Pause(1);
    const Engine::Object listener;
    std::string order;
    // A letter is added when the kind changes, so a run of deletions of one kind counts once.
    // Mixed deletions would show up as something like "gogc".
    const auto note = [&](char kind) {
        if (order.empty() || order.back() != kind) {
            order += kind;
        }
    };
    Match3RequirementsCollection::Instance().OnAnyRecordRemoved.Add(&listener, [&](auto*) { note('g'); });
    Objects().OnAnyRecordRemoved.Add(&listener, [&](auto*) { note('o'); });
    Cells().OnAnyRecordRemoved.Add(&listener, [&](auto*) { note('c'); });
    // The unload handler is called directly, and is found on the same object as the cells
    // registry. The listeners above must be in place by then.
    Cells().Owner().FindComponent<Match3UnloadSystem>()->OnAnyLocationUnload(
        LocationsCollection::Instance().GetLocationById(MillId));
    EXPECT_EQ(order, "goc");
    EXPECT_EQ(Match3RequirementsCollection::Instance().RecordsCount(), 0);
    EXPECT_EQ(Objects().RecordsCount(), 0);
    EXPECT_EQ(Cells().RecordsCount(), 0);
}

TEST_F(BoardTest, ARandomGemThatNoColourFitsStillGetsOneAndTheBoardLoads) {
    // Red, blue and green all stand beside the middle one; an empty cell is no trouble either.
    PlayBoard("      - o  g  o\n      - r  .  b\n      - o  g  o\n");
    // All three colours are taken by neighbours, so the rule against matching a neighbour has to
    // give way and let one of them through.
    const std::string color = ColorAt({1, 1});
    EXPECT_TRUE(color == "Red" || color == "Blue" || color == "Green") << color;
}

TEST_F(BoardTest, RandomGemsOfTheShippedLevelsNeverTakeTheColourOfANeighbour) {
    // Enters the shipped scene once so that its list of presets can be read.
    Play(0, false);
    // The last preset is the spare, which is not played.
    const int levels = static_cast<int>(Find<Match3LoadSystem>("Board").Presets().size()) - 1;
    for (int level = 0; level < levels; ++level) {
        for (int seed = 1; seed <= 4; ++seed) {
            // The random colours are drawn while the level loads, so the seed has to be set before
            // Play.
            Engine::Random::Shared().Seed(seed);
            ASSERT_NO_FATAL_FAILURE(Play(level, false));
            GameSessionData::Current().Pause(1);
            const auto& field = Find<Match3LoadSystem>("Board").ChoosePreset(level).Field();
            // The bound for x is Rows, in keeping with the column-first positions used by At.
            for (int x = 0; x < field.Rows(); ++x) {
                for (int y = 0; y < field.Columns(); ++y) {
                    const Match3ObjectData* object = At({x, y});
                    // Looks at the authored pieces, because the loaded object no longer shows that
                    // its colour was random. A piece with a fixed gem colour is skipped.
                    const bool wasRandom =
                        std::ranges::any_of(field.At({x, y}).Objects, [](const Match3Object* placed) {
                            return placed->GetModification<Match3GemModification>() == nullptr &&
                                   placed->Modifications().front()->Is<Match3RandomGemModification>();
                        });
                    if (!wasRandom) {
                        continue;
                    }
                    ASSERT_FALSE(object->HasModification<Match3RandomGemModification>());
                    for (const Vector2Int step :
                         {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
                        const Match3ObjectData* neighbour = At(Vector2Int{x, y} + step);
                        // A missing neighbour, at the border or on an empty cell, is no conflict.
                        // Colours are compared as pointers to shared assets.
                        EXPECT_TRUE(neighbour == nullptr || neighbour->GemColor() != object->GemColor())
                            << "level " << level << " at (" << x << ", " << y << ")";
                    }
                }
            }
            // Lifts the pause before the next level is entered.
            GameSessionData::Current().Resume(1);
        }
    }
}

TEST_F(BoardTest, ThePresetOfAProgressIsThatOneUntilTheLastThenTheSegmentRepeats) {
    Play(0, false);
    const auto& load = Find<Match3LoadSystem>("Board");
    const auto& presets = load.Presets();
    const int count = static_cast<int>(presets.size());
    // Three rounds of the list go well past the point where the choice begins to repeat.
    for (int progress = 0; progress < 3 * count; ++progress) {
        // The chosen preset is found by its address. Were it not in the list, the index would
        // equal count and the check below would fail.
        const auto found = std::ranges::find(presets, &load.ChoosePreset(progress));
        const int index = static_cast<int>(found - presets.begin());
        EXPECT_LT(index, count - 1) << "progress " << progress;
        if (progress < count - 1) {
            EXPECT_EQ(index, progress);
        }
    }
}

TEST_F(BoardTest, AGeneratorGivesItsQueueInOrderBeforeItDraws) {
    const SignalLog<Match3ObjectGeneratedSignal> generated;
    PlayBoard("      - q\n      - o\n      - o\n      - o\n      - o\n");
    Step(10);
    // Four are needed because the draw after the three queued gems is read too.
    ASSERT_GE(generated.Count(), 4);
    const auto colorOf = [&](int index) { return generated.All[index].ObjectData->GemColor()->AssetName(); };
    EXPECT_EQ(colorOf(0), "Blue");
    EXPECT_EQ(colorOf(1), "Green");
    EXPECT_EQ(colorOf(2), "White");
    // The queue is used up, so this gem comes from the drop table, which has no white.
    EXPECT_NE(colorOf(3), "White");
    // Gravity brought them down one cell a frame, the first lowest.
    EXPECT_EQ(ColorAt({0, 4}), "Blue");
    EXPECT_EQ(ColorAt({0, 3}), "Green");
}

TEST_F(BoardTest, AColourBesideAndBelowTheGeneratorLosesChance) {
    // Disabled cells keep the reds from falling.
    PlayBoard("      - r  v  x\n      - x  r  x\n",
              "\n  drop:\n    - {gem: match3/objects#Red}\n    - {gem: match3/objects#Blue}\n");
    GameSessionData::Current().Pause(1);
    auto& generate = Find<Match3GenerateGemsSystem>("Board");
    // The drawn row is of no interest here; the call leaves behind the chances that DropChance
    // reads.
    generate.GenerateDrop(Match3SessionData::Current().DropData, {1, 0});
    // Red stands to the left of the generator and below it, and the two together take 0.4 from the
    // default chance of 1. Blue has no neighbour and keeps all of its chance.
    EXPECT_FLOAT_EQ(generate.DropChance(0), 0.6f);
    EXPECT_FLOAT_EQ(generate.DropChance(1), 1.0f);
}

TEST_F(BoardTest, ADrawWhereEveryChanceIsGoneSaysSoAndPicksAnyRow) {
    PlayBoard("      - r  v  r\n      - x  r  x\n", "\n  drop:\n    - {gem: match3/objects#Red, chance: 0.5}\n");
    GameSessionData::Current().Pause(1);
    auto& generate = Find<Match3GenerateGemsSystem>("Board");
    // Three reds touch the generator and take more than the 0.5 this row has, so its chance ends
    // at 0. The draw still returns a row, and 0 is the sole index.
    EXPECT_EQ(generate.GenerateDrop(Match3SessionData::Current().DropData, {1, 0}), 0);
    // The generator said it as it filled the cell, and again now.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Extreme low maxChance value: 0", "Extreme low maxChance value: 0"));
}

TEST_F(BoardTest, AGapUnderARockFillsBySlidesOneAFrameAndNothingEntersAGenerator) {
    PlayBoard("      - v.  v.  v.\n      - .   ^   .\n      - .   o   .\n");
    // The gap was filled while the level started; it is opened again.
    Objects().Delete(At({1, 2}));
    // The two gems are remembered by address, since after the slide that is the one way to tell
    // which of them filled the gap.
    const Match3ObjectData* left = At({0, 1});
    const Match3ObjectData* right = At({2, 1});
    Step();
    ASSERT_NE(At({1, 2}), nullptr);
    // Only one of the two slid, whichever the sort met first.
    EXPECT_TRUE((At({1, 2}) == left) != (At({1, 2}) == right));
    EXPECT_EQ(At({1, 1})->ActiveModification()->AssetName(), "Rock");
    Step(5);
    std::vector<Match3ObjectData*> objects;
    Objects().GetObjectsByLayer(Match3Layer::Foreground, objects);
    // Nine cells hold nine foreground objects, the rock among them, so the column that gave up a
    // gem has been refilled from its generator.
    EXPECT_EQ(objects.size(), 9U);
}

TEST_F(BoardTest, NothingFallsWhileTheGameIsLockedOrTheObjectIs) {
    PlayBoard("      - v.  v.\n      - .   .\n      - .   .\n");
    Objects().Delete(At({0, 2}));
    Objects().Delete(At({1, 2}));
    // Both columns now have a gap at the bottom with a gem right above it, and the lock has to
    // hold them for all three frames.
    GameSessionData::Current().Lock(1);
    Step(3);
    EXPECT_EQ(ColorAt({0, 2}), "empty");
    GameSessionData::Current().Unlock(1);
    // The gem above the second gap is locked by itself, so in the next frame the first column
    // falls and the second does not.
    At({1, 1})->Lock();
    Step();
    EXPECT_NE(ColorAt({0, 2}), "empty");
    EXPECT_EQ(ColorAt({1, 2}), "empty");
}

} // namespace
} // namespace Vesperlock::Tests
