/*
 * Plays the first two levels through touches and checks that fixed swaps still work on them. Each
 * test enters a level, lets the board settle, then runs its swaps in order, since every swap
 * depends on the board the one before left behind.
 */
#include "General/Data/GameSessionData.h"
#include "Match3/Match3Test.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Tests {
namespace {

using namespace Match3;

/// The first two levels hold the swaps that the match-3 tutorials point at.
class TutorialLevelsTest : public Match3Test {
protected:
    void SetUp() override {
        Match3Test::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
    }

    /// The swap is made at rest, stands, and breaks something.
    void ExpectMatch(Vector2Int a, Vector2Int b) {
        const SignalLog<Match3ModificationCollectedSignal> collected;
        const int mistakes = GameSessionData::Current().LocationMistakes;
        Touch(a);
        Touch(b);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(GameSessionData::Current().LocationMistakes, mistakes)
            << "(" << a.x << ", " << a.y << ") with (" << b.x << ", " << b.y << ")";
        // Each destroyed object reports its modifications, so a broken line of three gives at
        // least three signals.
        EXPECT_GE(collected.Count(), 3);
    }

    static std::vector<Match3ObjectData*> Striped() {
        std::vector<Match3ObjectData*> striped;
        Objects().GetObjectsWithModification<Match3VerticalModification>(striped);
        return striped;
    }
};

TEST_F(TutorialLevelsTest, TheBasicsTutorialsThreeSwapsEachMakeALine) {
    // Replaying under three seeds makes the swaps hold for different random draws, not just one
    // lucky board.
    for (int seed = 1; seed <= 3; ++seed) {
        Engine::Random::Shared().Seed(seed);
        ASSERT_NO_FATAL_FAILURE(Play(0));
        ASSERT_TRUE(Settle());
        ExpectMatch({3, 2}, {2, 2});
        ExpectMatch({4, 2}, {4, 3});
        ExpectMatch({4, 3}, {4, 4});
    }
}

TEST_F(TutorialLevelsTest, TheCombinationsTutorialsSwapMakesAStripedGemAndTheSameSwapSetsItOff) {
    ASSERT_NO_FATAL_FAILURE(Play(1));
    ASSERT_TRUE(Settle());
    ExpectMatch({3, 2}, {3, 3});
    ASSERT_EQ(Striped().size(), 1U);
    EXPECT_EQ(Striped().front()->GridPosition(), Vector2Int(3, 3));
    // The striped gem now lies at (3, 3), so the same two touches move it and have to use it up.
    ExpectMatch({3, 2}, {3, 3});
    EXPECT_TRUE(Striped().empty());
}

} // namespace
} // namespace Vesperlock::Tests
