/*
 * Checks which world state outlives a relaunch and how the registries of sounds and tutorial
 * points behave. Anchors put a transform under a path in the shared point collection and take it
 * out again when they end, so the tests follow who owns a path at each moment.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"
#include "General/Data/Collections/AudioRecordsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/TutorialAnchor.h"
#include "General/SmallTownTest.h"

namespace Vesperlock::Tests {
namespace {

using WorldRecords = SmallTownTest;

TEST_F(WorldRecords, ARepairOutlastsTheRunAndADefeatDoesNot) {
    Note<BuildingStateChangedSignal>("changed");
    BuildingsCollection::Instance().Require(1).SetState(BuildingState::Normal);
    // Setting the same state again still sends the signal, hence two notes.
    BuildingsCollection::Instance().Require(1).SetState(BuildingState::Normal);
    EXPECT_THAT(TakeNotes(), ElementsAre("changed", "changed"));

    MonsterData& monster = MonstersCollection::Instance().Require(1);
    monster.SetKillDate(Now - 3600);
    EXPECT_TRUE(monster.IsAlive());
    // A defeat 3600 old is over, while one of 3599 still holds. The monster is left defeated here,
    // so finding it alive after the relaunch shows that the defeat was not kept.
    monster.SetKillDate(Now - 3599);
    EXPECT_FALSE(monster.IsAlive());

    Relaunch();
    EXPECT_EQ(BuildingsCollection::Instance().Require(1).State(), BuildingState::Normal);
    EXPECT_TRUE(MonstersCollection::Instance().Require(1).IsAlive());
}

TEST_F(WorldRecords, ASoundWithOneTakeStillTakesItsDraw) {
    Engine::Random expected(5);
    // Stands for the draw that choosing a clip must use up. Without it the two generators would be
    // out of step in the last comparison.
    expected.Range(0, 2);
    Engine::Random::Shared().Seed(5);
    EXPECT_EQ(AudioRecordsCollection::Instance().GetRecordById(1)->GetRandomClipVariation().Volume(), 0.5f);
    EXPECT_EQ(Engine::Random::Shared().Range(0, 1'000'000), expected.Range(0, 1'000'000));
}

TEST_F(WorldRecords, APathHasOneAnchorWhichEndsWithItsView) {
    auto& points = TutorialPointsCollection::Instance();
    Engine::Transform& first = NewObject().Transform();
    Engine::Transform& second = NewObject().Transform();
    {
        TutorialAnchor anchor;
        anchor.Register("Old", first);
        // Registering again moves the anchor, so "Old" is dropped and one record remains.
        anchor.Register("Door", first);
        EXPECT_THROW(TutorialAnchor().Register("Door", second), Engine::Error);
        EXPECT_EQ(points.RecordsCount(), 1);
        anchor.Retarget(second);
        EXPECT_EQ(points.GetTutorialPointByPath("Door").Transform, &second);
    }
    EXPECT_THROW(points.GetTutorialPointByPath("Door"), Engine::Error);

    TutorialAnchor earlier;
    TutorialAnchor later;
    earlier.TakeOver("Door", first);
    later.TakeOver("Door", second);
    // The path already belongs to the later anchor, so this release must leave it alone.
    earlier.Release();
    EXPECT_EQ(points.GetTutorialPointByPath("Door").Transform, &second);

    Relaunch(); // The registry may go before the view.
}

TEST_F(WorldRecords, AFreshAnchorIsNotFoundUntilItIsAdded) {
    auto& points = TutorialPointsCollection::Instance();
    TutorialPointData* fresh = nullptr;
    TutorialPointData* found = nullptr;
    // A miss still hands back a record for the path, but the collection does not hold it until
    // Add, as the failed delete shows.
    EXPECT_FALSE(points.TryGetTutorialPoint("Door", fresh));
    EXPECT_FALSE(points.TryDeleteTutorialPoint("Door"));
    points.Add(fresh);
    EXPECT_TRUE(points.TryGetTutorialPoint("Door", found));
    EXPECT_TRUE(points.TryDeleteTutorialPoint(found));
    EXPECT_FALSE(points.TryDeleteTutorialPoint(fresh));
}

} // namespace
} // namespace Vesperlock::Tests
