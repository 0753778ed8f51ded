/*
 * Checks single rules of play on small boards written for them: swaps, specials, goals, shuffles
 * and the bomb booster. A test plays a board, usually settles it, opens signal logs, acts through
 * touches or sent signals, and then steps or settles before it looks. A log holds what is sent
 * after it is made, so where it stands decides what is counted. Positions are (x, y) with y going
 * down the written rows.
 */
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SoundSignals.h"
#include "Match3/Match3Test.h"
#include "Match3/Signals/Match3Signals.h"
#include "Match3/Support/BoardViews.h"

namespace Vesperlock::Tests {
namespace {

using namespace Match3;

constexpr int BombBoosterId = 1101;
constexpr int SwapErrorSound = 2072;
constexpr int ShuffleSound = 2083;

/// No line, and one move: the red above the blue at (1, 1) completes the row below.
constexpr std::string_view Quiet = "[b r g b, g b r r, b g b g]";

/// Multicolors and stripes to place, beside the shipped symbols.
constexpr std::string_view Specials = R"({
  "m": {objects: [{modifications: [match3/modifications#Red, match3/modifications#Multicolor]}]},
  "n": {objects: [{modifications: [match3/modifications#Blue, match3/modifications#Multicolor]}]},
  "h": {objects: [{modifications: [match3/modifications#Green, match3/modifications#Horizontal]}]},
  "k": {objects: [{modifications: [match3/modifications#Blue, match3/modifications#Bomb]}]},
  "c": {objects: [{modifications: [match3/modifications#Red, match3/modifications#Chain]}]},
  "s": {objects: [{modifications: [match3/modifications#Red, match3/modifications#Horizontal]}]}})";

class Match3RulesTest : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
    }

    // The order matters when two specials meet, since the gem touched last takes the lead. Touch
    // drops what comes while the game is locked, so settle the board first.
    static void Swap(Vector2Int a, Vector2Int b) {
        Touch(a);
        Touch(b);
    }

    static std::string Name(Vector2Int cell) {
        const Match3ObjectData* object = At(cell);
        return object == nullptr ? "empty" : object->ActiveModification()->AssetName();
    }

    static int Goal(std::string_view modification) {
        std::vector<Match3RequirementData*> goals;
        Match3RequirementsCollection::Instance().GetRequirements(goals);
        for (const Match3RequirementData* goal : goals) {
            if (goal->Modification->AssetName() == modification) {
                return goal->Count();
            }
        }
        // A missing goal needs a value no real count comes near; -1 would not do, as a goal can be
        // overfulfilled to that.
        return -1000;
    }
};

TEST_F(Match3RulesTest, ASwapThatMatchesNothingGoesBackAsAMistake) {
    PlayBoard(Quiet, "[{modification: match3/modifications#Red, count: 3}]");
    ASSERT_TRUE(Settle());
    const SignalLog<PlaySoundSignal> sounds;
    const SignalLog<Match3SwapSignal> swaps;
    // The top row becomes r b g b. The blue now stands on the blue at (1, 1), but two are no line,
    // so the gems go back.
    Swap({0, 0}, {1, 0});
    // Checked before any frame runs: the second touch itself sends the swap.
    EXPECT_EQ(swaps.Count(), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Name({0, 0}), "Blue");
    EXPECT_EQ(Name({1, 0}), "Red");
    // The way back is not counted as a second move.
    EXPECT_EQ(GameSessionData::Current().LocationMoves, 1);
    EXPECT_EQ(GameSessionData::Current().LocationMistakes, 1);
    EXPECT_THAT(sounds.All, testing::Contains(testing::Field(&PlaySoundSignal::AudioRecordId, SwapErrorSound)));
}

TEST_F(Match3RulesTest, OnlyNeighboursSwapAndAFarPairIsAMoveButNoMistake) {
    PlayBoard(Quiet, "[{modification: match3/modifications#Red, count: 3}]");
    ASSERT_TRUE(Settle());
    // These two meet only at a corner. The selection is dropped within the second touch, before a
    // frame runs.
    Swap({0, 0}, {1, 1});
    EXPECT_FALSE(At({0, 0})->IsSelected() || At({1, 1})->IsSelected());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Name({0, 0}), "Blue");
    EXPECT_EQ(Name({1, 1}), "Blue");
    EXPECT_EQ(Name({1, 0}), "Red");
    EXPECT_EQ(GameSessionData::Current().LocationMoves, 1);
    EXPECT_EQ(GameSessionData::Current().LocationMistakes, 0);
}

TEST_F(Match3RulesTest, AMatchingSwapStandsTheLineBreaksAndTheGoalCountsIt) {
    PlayBoard("[v. v. v. v., r g r r, g b g b, b g b g]", "[{modification: match3/modifications#Red, count: 30}]");
    ASSERT_TRUE(Settle());
    const int reds = Goal("Red");
    // Turns r g r r into g r r r.
    Swap({1, 1}, {0, 1});
    ASSERT_TRUE(Settle());
    // Gems that fall in may match too and take more reds, so three is only the least.
    EXPECT_LE(Goal("Red"), reds - 3);
    EXPECT_EQ(GameSessionData::Current().LocationMistakes, 0);
}

TEST_F(Match3RulesTest, FourInALineLeaveOneStripedGemWhereTheMatchWasAndAbsorbTheRest) {
    PlayBoard("[g b g b g, b r b r r, b g r g b, g b g b g]", "[{modification: match3/modifications#Plate, count: 1}]");
    ASSERT_TRUE(Settle());
    const SignalLog<Match3BreakObjectSignal> breaks;
    // The red from below turns b r b r r into b r r r r, four across, which makes a vertical
    // stripe.
    Swap({2, 2}, {2, 1});
    // Waits for the match to begin, then steps just through its effect and movement. Settling
    // instead would let refilled gems match, and their breaks and stripes would spoil the counts
    // below.
    for (int frame = 0; frame < 20 && !Objects().HasUnstableObjects(); ++frame) {
        Step();
    }
    Step(BoardViews::EffectFrames + BoardViews::MoveFrames);
    std::vector<Match3ObjectData*> striped;
    Objects().GetObjectsWithModification<Match3VerticalModification>(striped);
    ASSERT_EQ(striped.size(), 1U);
    EXPECT_EQ(striped.front()->GridPosition().y, 1);
    EXPECT_EQ(striped.front()->GemColor()->AssetName(), "Red");
    // The others flew into it instead of breaking.
    EXPECT_EQ(breaks.Count(), 0);
}

TEST_F(Match3RulesTest, TwoSwappedMulticolorsMakeAMegaThatGoesOffAndLeaveAPlainGem) {
    PlayBoard("[m n b r, b r g b, g g b g]", "[{modification: match3/modifications#Red, count: 30}]", Specials);
    ASSERT_TRUE(Settle());
    const SignalLog<Match3BreakObjectSignal> breaks;
    // Held as pointers because the swap changes which cell each object stands on.
    Match3ObjectData* left = At({0, 0});
    Match3ObjectData* right = At({1, 0});
    Swap({0, 0}, {1, 0});
    // The swap has to land before the two merge, hence the extra frame. The mega goes to the one
    // touched last, and the other loses its multicolor.
    Step(BoardViews::MoveFrames + 1);
    EXPECT_TRUE(right->HasModification<Match3MegaModification>());
    EXPECT_FALSE(left->HasModification<Match3MulticolorModification>());
    ASSERT_TRUE(Settle());
    ASSERT_GE(breaks.Count(), 1);
    // The one touched last is alpha; it goes off once the punch of its new mega is over.
    EXPECT_EQ(breaks.All.front().ObjectData, right);
    EXPECT_FALSE(Objects().HasObject(right));
    EXPECT_EQ(GameSessionData::Current().LocationMistakes, 0);
}

TEST_F(Match3RulesTest, TwoSwappedExplosivesBothGoOff) {
    PlayBoard("[h k b r, b r g b, g g b g]", "[{modification: match3/modifications#Red, count: 30}]", Specials);
    ASSERT_TRUE(Settle());
    const SignalLog<Match3BreakObjectSignal> breaks;
    Match3ObjectData* stripe = At({0, 0});
    Match3ObjectData* bomb = At({1, 0});
    Swap({0, 0}, {1, 0});
    Step(BoardViews::MoveFrames + 1);
    // Looked at one frame after the swap lands, while the log holds only the swapped pair; the
    // bomb, touched last, breaks first.
    ASSERT_EQ(breaks.Count(), 2);
    EXPECT_EQ(breaks.All[0].ObjectData, bomb);
    EXPECT_EQ(breaks.All[1].ObjectData, stripe);
}

TEST_F(Match3RulesTest, GoalsCountDownPastZeroAndTheLastOneMetSolvesTheLevelOnce) {
    PlayBoard(Quiet, "[{modification: match3/modifications#Red, count: 2}, "
                     "{modification: match3/modifications#Blue, count: 1}]");
    GameSessionData::Current().Pause(1);
    const SignalLog<LocationSolvedSignal> solved;
    // Sends the very modification that the goal points to, found by its name among the goals.
    const auto collect = [](std::string_view name) {
        const Match3Modification* found = nullptr;
        std::vector<Match3RequirementData*> goals;
        Match3RequirementsCollection::Instance().GetRequirements(goals);
        for (const Match3RequirementData* goal : goals) {
            found = goal->Modification->AssetName() == name ? goal->Modification : found;
        }
        Send(Match3ModificationCollectedSignal{.Modification = found});
    };
    for (int red = 0; red < 3; ++red) {
        collect("Red");
    }
    // Red goes 2, 1, 0, -1, yet the level stays open while Blue still needs one.
    EXPECT_EQ(Goal("Red"), -1);
    EXPECT_EQ(solved.Count(), 0);
    collect("Blue");
    collect("Blue");
    EXPECT_EQ(solved.Count(), 1);
    // The first blue brings the goal to 0 and solves the level; the second neither counts nor
    // solves it again.
    EXPECT_EQ(Goal("Blue"), 0);
}

TEST_F(Match3RulesTest, ABoardWithoutAMoveIsShuffled) {
    // Made before the board is played, because the shuffle already comes in the frames that
    // PlayBoard runs.
    const SignalLog<PlaySoundSignal> sounds;
    // No two neighbours make a line: the board is shuffled as it comes to rest.
    PlayBoard("[r g b, g b r, b r g]", "[{modification: match3/modifications#Red, count: 3}]");
    EXPECT_THAT(sounds.All, testing::Contains(testing::Field(&PlaySoundSignal::AudioRecordId, ShuffleSound)));
}

TEST_F(Match3RulesTest, ABoardLeftWithoutAMoveByTheSpecialItsLastMatchMadeIsShuffled) {
    // The four reds make a stripe and leave the rest of the top row empty, with nothing to refill it; the stripe is
    // still busy with its punch when that match is searched.
    PlayBoard("[r r b r, g g r b, g g b b]", "[{modification: match3/modifications#White, count: 1}]");
    ASSERT_TRUE(Settle());
    // Made after the board has settled, so only a shuffle that follows the swap can be found.
    const SignalLog<PlaySoundSignal> sounds;
    // Makes the top row r r r r. Below it g g b b stands twice, where no swap brings three
    // together.
    Swap({2, 0}, {2, 1});
    ASSERT_TRUE(Settle());
    EXPECT_THAT(sounds.All, testing::Contains(testing::Field(&PlaySoundSignal::AudioRecordId, ShuffleSound)));
}

TEST_F(Match3RulesTest, TheBombBoosterChargesThreeGemsATenthOfASecondApart) {
    Play(0);
    ASSERT_TRUE(Settle());
    const SignalLog<Match3ChargeObjectSignal> charges;
    Send(UseBoosterSignal{.BoosterId = BombBoosterId});
    // The booster counts as completed at once, while its charges are still to come over the next
    // frames.
    EXPECT_EQ(BoostersCollection::Instance().GetBoosterById(BombBoosterId)->State(), BoosterState::Completed);
    // The frame of each charge.
    std::vector<int> frames(static_cast<size_t>(charges.Count()), 0);
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        // Growing the list gives the new charges the current frame and leaves the earlier ones
        // alone; those sent with the signal itself have 0. Charges in frames 0, 6 and 12 give just
        // those numbers.
        frames.resize(static_cast<size_t>(charges.Count()), frame);
    }
    // Must stop the test on failure, since the entries up to 2 are read below.
    ASSERT_EQ(charges.Count(), 3);
    for (const Match3ChargeObjectSignal& charge : charges.All) {
        EXPECT_EQ(charge.Modification->AssetName(), "Bomb");
        EXPECT_TRUE(charge.Break);
        // The position is the same for all three, although the gems differ, so the gem has to be
        // taken from ObjectData.
        EXPECT_EQ(charge.GridPosition, Vector2Int(0, 0));
    }
    EXPECT_NE(charges.All[0].ObjectData, charges.All[1].ObjectData);
    // At sixty frames a second, six frames make a tenth of a second.
    EXPECT_GE(frames[1] - frames[0], 6);
    EXPECT_GE(frames[2] - frames[1], 6);
}

TEST_F(Match3RulesTest, TwoBombBoostersEachChargeTheirOwnThree) {
    Play(0);
    ASSERT_TRUE(Settle());
    const SignalLog<Match3ChargeObjectSignal> charges;
    Send(UseBoosterSignal{.BoosterId = BombBoosterId});
    // Charges come at least six frames apart, so after three the first booster is still at work
    // and the two overlap. Six charges in all show that neither cuts the other short.
    Step(3);
    Send(UseBoosterSignal{.BoosterId = BombBoosterId});
    Step(90);
    EXPECT_EQ(charges.Count(), 6);
}

TEST_F(Match3RulesTest, ABombBoosterWithNothingLeftToChargeStops) {
    // Chained gems, rocks and a striped gem, which can move into the empty cell, so that nothing is shuffled.
    const auto useOn = [&](int frames) {
        PlayBoard("[c c o s, ^ ^ ^ ^]", "[{modification: match3/modifications#Red, count: 3}]", Specials);
        // An ASSERT cannot be used in a lambda that returns a value.
        EXPECT_TRUE(Settle());
        const SignalLog<Match3ChargeObjectSignal> charges;
        // Seeded after settling, so that draws made while loading do not count.
        Engine::Random::Shared().Seed(5);
        Send(UseBoosterSignal{.BoosterId = BombBoosterId});
        Step(frames);
        EXPECT_EQ(charges.Count(), 0);
        // A booster that went on picking would go on drawing from the shared generator.
        return Engine::Random::Shared().Range(0, 1'000'000);
    };
    // Both runs start from the same seed, so the numbers agree only if nothing was drawn in the
    // extra sixty frames. With a range of a million, an accidental match is very unlikely.
    EXPECT_EQ(useOn(60), useOn(120));
}

} // namespace
} // namespace Vesperlock::Tests
