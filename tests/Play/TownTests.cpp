/*
 * Plays the town through scripted commands and signals, then checks the camera, the collections,
 * the session locks and the scene objects that result. Commands drive touches and time, while
 * signals and direct changes to records set up states that would take long to reach by touch.
 * Rewards pass through the drop collection as pending records before they count as items, so
 * several tests watch both numbers and the moment between them. Changing to location 901 or
 * restarting rebuilds the scene, and objects have to be found again afterwards.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Picture.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/AudioRecordsCollection.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Signals/UserInterface/ShowSettingsDialogSignal.h"
#include "Play/PlayTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::HasSubstr;

// Ids of the shipped content; the counts and states expected below depend on that content.
constexpr int LibraryId = 802;
constexpr int CoinsId = 101;
constexpr int ExperienceId = 104;

/// The shipped town, played by touches.
class TownTest : public PlayTest {
protected:
    void SetUp() override { Run("idle"); }

    static Vector3 CameraPosition() { return CamerasManager::Instance().SceneCamera().Transform().Position(); }
    static int Count(int itemId) { return ItemsCollection::Instance().Require(itemId).Count(); }
    static BuildingState LibraryState() { return BuildingsCollection::Instance().Require(LibraryId).State(); }
    static int Pending() { return DropCollection::Instance().RecordsCount(); }

    // Sends the order to repair directly, with no dialog opened and no key handed over, so these
    // tests see only what follows the payment.
    void RepairLibrary() { SignalsManager::Instance().Send(RepairBuildingSignal{.BuildingId = LibraryId}); }

    /// Counts the repair dialogs asked for.
    int& WatchRepairRequests() {
        SignalsManager::Instance().AddListener<ShowRepairBuildingDialogSignal>(
            &Listener, [this](const auto&) { ++RepairRequests; });
        // Returned by reference so that the caller sees requests made later; a copied int would
        // stay at its first value.
        return RepairRequests;
    }

    // Stands as the owner of the subscriptions the tests make, and as a member it lasts as long as
    // the fixture.
    Engine::Object Listener;
    int RepairRequests = 0;
};

/// Where an object of the interface lies, in the interface camera's world.
Engine::Rect WorldRect(std::string_view path) {
    // The path must name an object in the current scene, because the result of the search is
    // dereferenced at once.
    const auto& rect = Engine::RectTransform::Of(*Engine::World::Current().Find(path));
    const Vector3 low = rect.ToWorld(Vector3(rect.Rect().Min, 0));
    const Vector3 high = rect.ToWorld(Vector3(rect.Rect().Max(), 0));
    // Two opposite corners describe the whole rectangle as long as the object is not rotated.
    return {.Min = Vector2(low), .Size = Vector2(high - low)};
}

// Shared edges count as enclosed: an inner rectangle equal to the outer one passes.
bool Encloses(const Engine::Rect& outer, const Engine::Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) &&
           glm::all(glm::greaterThanEqual(outer.Max(), inner.Max()));
}

TEST_F(TownTest, TheTownOpensWithItsOwnMusic) {
    EXPECT_THAT(Run("state"), HasSubstr("location: Map (901)"));
    const Engine::AudioClip* music =
        AudioRecordsCollection::Instance().GetRecordById(2001)->GetRandomClipVariation().Clip();
    const auto sources = Engine::World::Current().FindComponents<Engine::AudioSource>();
    // Three things must hold for one and the same source: it plays, it loops and it has the clip
    // of record 2001. Other sources may be doing anything.
    EXPECT_TRUE(std::ranges::any_of(sources, [&](const Engine::AudioSource* source) {
        return source->IsPlaying() && source->Loop() && source->Clip() == music;
    }));
}

TEST_F(TownTest, ADragPansTheTownAndTheCameraCoastsOnWithinTheTown) {
    const Vector3 start = CameraPosition();
    // Script coordinates count y from the top. The finger goes 100 px left and 50 px up, and the
    // town follows it, so the camera moves the other way: x grows and y falls.
    Run("drag 600,1000 500,950");
    const Vector3 released = CameraPosition();
    EXPECT_GT(released.x, start.x);
    EXPECT_LT(released.y, start.y);
    Run("wait 0.5");
    // No finger is down during the wait, so any further movement to the right is the camera
    // coasting.
    EXPECT_GT(CameraPosition().x, released.x) << "no inertia";

    // However far it is flung, the camera never shows what lies beyond the town.
    for (int i = 0; i < 4; ++i) {
        Run("drag 900,1500 100,300");
    }
    Run("wait 2");
    // The flings run left and up, which drives the camera to the right and down, so only the right
    // and lower edges are checked. The view reaches half its width, the orthographic size times
    // the aspect, to either side of the camera.
    const Engine::Camera& camera = CamerasManager::Instance().SceneCamera();
    const float halfWidth = camera.OrthographicSize() * camera.Aspect();
    // The town ends at x = 12 and y = -12.8; the extra 0.001 absorbs floating-point rounding.
    EXPECT_LE(CameraPosition().x + halfWidth, 12.0f + 1e-3f);
    EXPECT_GE(CameraPosition().y - camera.OrthographicSize(), -12.8f - 1e-3f);
}

/// The town with a caption that takes touches and a plain picture where the screen shows its free turn.
class TownScreenTest : public PlayTest {
protected:
    void SetUp() override {
        // Written before the first command, so that the scene the test plays in has the Caption
        // and the Picture to drag from.
        Content.Write("prefabs/hud/free-turn.yaml", R"(name: Free Turn
rect: {size: [170, 120]}
children:
  - {name: Caption, rect: {margins: 0}, Label: {style: Counter, size: 36, text: "Sign", takesTouches: true}}
  - {name: Picture, rect: {position: [0, -200], size: [170, 120]}, Image: {}}
)");
        Run("idle");
    }
};

TEST_F(TownScreenTest, ADragFromABareLabelPansTheTownAndOneFromAPictureOrATouchAreaDoesNot) {
    // The nick's button is a touch area that draws nothing.
    const std::pair<const char*, bool> cases[] = {{"Caption", true}, {"Picture", false}, {"NickButton", false}};
    for (const auto& [start, pans] : cases) {
        // Read afresh for each case, because a drag that pans leaves the camera somewhere else.
        const Vector3 before = CamerasManager::Instance().SceneCamera().Transform().Position();
        Run(fmt::format("drag {} 300,1200", start));
        // The comparison is exact: where no pan is expected, the camera may not move at all. It
        // must therefore be at rest before the drag begins.
        EXPECT_EQ(CamerasManager::Instance().SceneCamera().Transform().Position() != before, pans) << start;
        SignalsManager::Instance().Send(HideAllDialogsSignal{});
        // Two seconds let the coasting of a pan die out; otherwise the next case would see
        // leftover movement and take it for a pan.
        Run("wait 2\n idle");
    }
}

TEST_F(TownTest, TheQuestArrowsMoveALongerListThanThePanelShowsOneQuestAtATime) {
    // Seven quests under way, listed afresh as the panel comes back.
    for (int id = 612; id <= 618; ++id) {
        // Sets the states directly, without playing the quests: ids 612 to 618 make seven.
        QuestsCollection::Instance().GetQuestById(id)->SetState(QuestState::Active);
    }
    Engine::SceneObject& panel = *Engine::World::Current().Find("QuestsPanel");
    panel.SetActive(false);
    panel.SetActive(true);
    SignalsManager::Instance().Send(HideAllDialogsSignal{});
    Run("idle");
    const auto& list = Engine::RectTransform::Of(*panel.Find("Wrapper/Content"));
    const float shown = Engine::RectTransform::Of(*panel.Find("Wrapper")).Size().y;
    // One step is 170 units. The list must overhang its window by more than that, or a step down
    // would be stopped short by the end of the list and the checks below would fail for the wrong
    // reason.
    ASSERT_GT(list.Size().y, shown + 170);
    // Positions are compared with this starting offset, so the test does not depend on where the
    // layout puts the list.
    const float top = list.AnchoredPosition().y;

    Run("tap ScrollUpButton\n wait 1");
    // The list already stands at its first quest, so the up arrow has nowhere to go.
    EXPECT_NEAR(list.AnchoredPosition().y, top, 1) << "past the first quest";
    Run("tap ScrollDownButton\n wait 1");
    EXPECT_NEAR(list.AnchoredPosition().y, top + 170, 1);
    Run("tap ScrollDownButton\n wait 1\n tap ScrollUpButton\n wait 1");
    // The list is one step down by now; a step down and a step up cancel out, which leaves it at
    // top + 170 again.
    EXPECT_NEAR(list.AnchoredPosition().y, top + 170, 1);
}

TEST_F(TownTest, APinchZoomsOut) {
    const float close = CamerasManager::Instance().SceneCamera().OrthographicSize();
    Run("pinch 0.5\n wait 0.5");
    // A larger orthographic size shows more of the town. Asking for a whole unit more keeps a tiny
    // drift from passing as a zoom.
    EXPECT_GT(CamerasManager::Instance().SceneCamera().OrthographicSize(), close + 1);
}

TEST_F(TownTest, GrannyWalksAndATapOnHerOpensHerQuest) {
    EXPECT_THAT(Run("state"), HasSubstr("quest SpareKey (601): Intro"));
    // The position is copied, so it can be compared after the object has moved on.
    const Vector3 before = Engine::World::Current().Find("Granny/View")->Transform().Position();
    Run("wait 1");
    EXPECT_NE(Engine::World::Current().Find("Granny/View")->Transform().Position(), before);

    // Her quest starts as Intro, and it is the tap that turns it Active. The tap names the actor
    // by id and not by place, since she has been walking.
    Run("tap Map.Actor#1001\n wait 1");
    EXPECT_THAT(Run("state"), HasSubstr("quest SpareKey (601): Active"));
}

/// The town on the screen that shows it smallest, zoomed out as far as it goes.
class TownFarTest : public PlayTest {
protected:
    void SetUp() override {
        // The screen size has to be set before the first command, so that the game is played at
        // that size from the start.
        Settings.Size = {1080, 1440};
        // The second pinch pushes on from where the first ended, to bring the zoom to its limit,
        // and the wait lets it settle.
        Run("idle\n pinch 0.3\n pinch 0.3\n wait 1");
    }
};

TEST_F(TownFarTest, AWalkerCarriesNoMarkAboveItsHeadAndATouchBesideTheFigureReachesIt) {
    Engine::SceneObject& view = *Engine::World::Current().Find("Granny/View");
    const Engine::Camera& camera = CamerasManager::Instance().SceneCamera();
    const Vector3 feet = camera.WorldToScreen(view.Transform().Position());
    // Projects a second point one world unit to the right of her feet; the distance between the
    // two on the screen is the scale for the checks below.
    const float pixelsPerUnit = camera.WorldToScreen(view.Transform().Position() + Vector3(1, 0, 0)).x - feet.x;

    // What she alone adds to the picture ends at the top of her head.
    auto& figure = view.GetComponent<Engine::SpriteRenderer>();
    // The game is not told to advance between the two captures, so the pictures should differ only
    // by her figure.
    const Engine::Picture with = Game().Capture();
    figure.SetEnabled(false);
    const Engine::Picture without = Game().Capture();
    // She has to be drawn again before the tap, so that the rest of the test meets the normal
    // scene.
    figure.SetEnabled(true);
    int top = 0;
    for (int y = 0; y < with.Size.y; ++y) {
        for (int x = 0; x < with.Size.x; ++x) {
            if (with.At(x, y) != without.At(x, y)) {
                // Keeps the highest row with a changed pixel. Rows are compared with screen
                // heights that grow upwards, so the largest y is the topmost.
                top = std::max(top, y);
            }
        }
    }
    // The lower bound also catches a figure that was not drawn at all: with no differing pixel,
    // top stays 0 and the check fails. The upper bound of 2.1 units leaves no room for a mark over
    // her head.
    EXPECT_GT(static_cast<float>(top), feet.y + 1.2f * pixelsPerUnit);
    EXPECT_LT(static_cast<float>(top), feet.y + 2.1f * pixelsPerUnit);

    // A fingertip lands beside her, 55 px from her middle, and she still takes it.
    const Vector2 beside(feet.x + 55, feet.y + pixelsPerUnit);
    // The projected y counts from the bottom and a tap counts from the top, so it is turned over
    // within the height of 1440: 600 from the bottom is typed as 840.
    Run(fmt::format("tap {},{}\n wait 1", static_cast<int>(beside.x), 1440 - static_cast<int>(beside.y)));
    EXPECT_THAT(Run("state"), HasSubstr("quest SpareKey (601): Active"));
}

TEST_F(TownTest, ARepairPlaysOnceItsRewardsFlyToTheirCountersAndARestartKeepsThem) {
    // Bound as a reference; a plain int would hold 0 for good and the check below could not fail.
    const int& requests = WatchRepairRequests();
    const int coins = Count(CoinsId);
    const int experience = Count(ExperienceId);
    RepairLibrary();
    // Paid for already: while the effect plays, the ruin opens no second repair, and a second signal does nothing.
    Run("tap Library/Destroyed");
    RepairLibrary();
    // The tap came while the repair was under way, so even one dialog request means the ruin still
    // took touches.
    EXPECT_EQ(requests, 0);

    Game().WaitUntil([] { return LibraryState() == BuildingState::Normal; }, "the library repaired");
    // The building turns Normal before the rewards are credited: coins and experience wait as one
    // record each. A repair carried out twice would leave more than two.
    EXPECT_EQ(Pending(), 2);
    Run("idle");
    // Idle is reached only after both rewards have landed, so the counts can be read now.
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Count(CoinsId), coins + 50);
    EXPECT_EQ(Count(ExperienceId), experience + 30);
    // The bar on the screen is compared with the profile's own progress, so no level table has to
    // be repeated here.
    EXPECT_FLOAT_EQ(Engine::World::Current().Find("Progress Fill")->GetComponent<Engine::Image>().FillAmount(),
                    ProfilesCollection::Instance().GetActiveProfile().LevelProgress());
    EXPECT_EQ(Engine::World::Current().Find("Buildings/Library/Destroyed"), nullptr) << "the ruin still stands";

    // After the restart the state, the coins and the building's object must come from what was
    // saved.
    Game().Restart();
    Run("idle");
    EXPECT_EQ(LibraryState(), BuildingState::Normal);
    EXPECT_EQ(Count(CoinsId), coins + 50);
    EXPECT_NE(Engine::World::Current().Find("Buildings/Library/Normal"), nullptr);
}

TEST_F(TownTest, ARepairCutShortByLeavingTheTownStillCompletesOnce) {
    const int coins = Count(CoinsId);
    RepairLibrary();
    // The town is unloaded a second after the switch begins, before the effect ends, and loaded anew.
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = 901});
    // Location 901 is the town itself, so the switch drops the scene with the effect in it and
    // builds the same place again. The repair must not depend on the old scene surviving.
    Game().WaitUntil([] { return LibraryState() == BuildingState::Normal; }, "the library repaired");
    // Two records again, as in an undisturbed repair: both the interrupted effect and the reloaded
    // town could try to finish it, and only one may.
    EXPECT_EQ(Pending(), 2);
    Run("idle");
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Count(CoinsId), coins + 50);
}

TEST_F(TownTest, AFlightCutShortByASwitchCreditsItsRewardOnceAndHoldsNothing) {
    const int coins = Count(CoinsId);
    DropCollection::Instance().Grant(CoinsId, 7, "test");
    DropCollection::Instance().Grant(CoinsId, 5, "test");
    // The session is locked while rewards fly, which makes the lock the sign that the flight has
    // begun and can be interrupted.
    Game().WaitUntil([] { return GameSessionData::Current().Locked(); }, "the rewards flying");
    // The loading screen takes every touch while it shows.
    const int& requests = WatchRepairRequests();
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = 901});
    // Nothing runs between sending the signal and this check, so the rewards are credited inside
    // the send: 7 + 5 = 12, with no record left to fly later.
    EXPECT_EQ(Count(CoinsId), coins + 12);
    EXPECT_EQ(Pending(), 0);
    // The tap falls while the loading screen is still up, so it must not get through to the town.
    Run("wait 0.6\n tap 320,490");
    EXPECT_EQ(requests, 0);
    Run("idle");
    // The same total once the town is back shows that the cut flight did not pay a second time.
    EXPECT_EQ(Count(CoinsId), coins + 12);
    // A lock left behind by the flight would keep the game held after its icons are gone.
    EXPECT_FALSE(GameSessionData::Current().Locked());
}

TEST_F(TownTest, TapsOnTheTownAndItsScreenAskForTheirDialogs) {
    // Requests are written down in the order they arrive, with their ids, so a wrong target, a
    // wrong id and a double request all show in one comparison.
    std::vector<std::string> asked;
    auto& signals = SignalsManager::Instance();
    signals.AddListener<ShowLocationDialogSignal>(
        &Listener, [&](const auto& signal) { asked.push_back(fmt::format("location {}", signal.LocationId)); });
    signals.AddListener<ShowRepairBuildingDialogSignal>(
        &Listener, [&](const auto& signal) { asked.push_back(fmt::format("repair {}", signal.BuildingId)); });
    signals.AddListener<ShowMonsterFightDialogSignal>(&Listener, [&](const auto& signal) {
        asked.push_back(fmt::format("fight {} {}", signal.MonsterId, signal.ActorId));
    });
    signals.AddListener<ShowInventoryDialogSignal>(
        &Listener, [&](const auto& signal) { asked.push_back(fmt::format("inventory {}", signal.FilterCategoryId)); });
    signals.AddListener<ShowStoreDialogSignal>(
        &Listener, [&](const auto& signal) { asked.push_back(fmt::format("store {}", signal.FilterCategoryId)); });
    signals.AddListener<ShowCollectionsDialogSignal>(&Listener,
                                                     [&](const auto&) { asked.emplace_back("collections"); });
    signals.AddListener<ShowDailyBonusDialogSignal>(&Listener, [&](const auto&) { asked.emplace_back("bonus"); });
    signals.AddListener<ShowCustomizationDialogSignal>(&Listener,
                                                       [&](const auto&) { asked.emplace_back("customize"); });
    signals.AddListener<ShowSettingsDialogSignal>(&Listener, [&](const auto&) { asked.emplace_back("settings"); });
    signals.AddListener<ShowBankDialogSignal>(&Listener, [&](const auto&) { asked.emplace_back("bank"); });

    // The order here is the order expected at the end. AvatarButton and NickButton both ask for
    // the customization dialog, hence its two entries.
    for (const char* target :
         {"Manor/Normal", "Library/Destroyed", "GloomMoth/View", "CollectionsButton", "InventoryButton", "StoreButton",
          "DailyBonusButton", "AvatarButton", "NickButton", "SettingsButton", "GemsButton"}) {
        Run(fmt::format("tap {}\n wait 0.5", target));
        // Whatever dialog opened closes again, so that the next touch finds the town.
        signals.Send(HideAllDialogsSignal{});
        Run("idle");
    }
    // ElementsAre wants exactly these entries, so a tap that asked for nothing, or asked twice,
    // fails as well.
    EXPECT_THAT(asked, testing::ElementsAre("location 902", "repair 802", "fight 1051 0", "collections", "inventory 1",
                                            "store 2", "bonus", "customize", "customize", "settings", "bank"));
}

TEST_F(TownTest, ADefeatedMonsterStaysAwayUntilItsTimeIsUpAndTakesNoTouchMeanwhile) {
    // The kill date is set before the town is loaded again, so the new scene meets a monster that
    // is already defeated.
    MonstersCollection::Instance().Require(1051).SetKillDate(Engine::Time::UtcNow());
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = 901});
    Run("idle");
    // Taken after the switch, because the reload builds new objects and a reference from before it
    // would refer to the old scene.
    const Engine::SceneObject& view = *Engine::World::Current().Find("GloomMoth/View");
    // The object stays in the scene and only its drawing and its touch area are off, so it can
    // still be found while the monster is away.
    EXPECT_FALSE(view.GetComponent<Engine::SpriteRenderer>().IsEnabled());
    EXPECT_FALSE(view.GetComponent<Engine::Collider>().IsEnabled());
    // Moving the clock on is enough to bring the monster back: the scene is not reloaded, and 1.5
    // s of play lets it notice.
    Run("clock 21\n wait 1.5");
    EXPECT_TRUE(view.GetComponent<Engine::SpriteRenderer>().IsEnabled());
    EXPECT_TRUE(view.GetComponent<Engine::Collider>().IsEnabled());
}

TEST_F(TownTest, RewardsWaitForAFreeTownAndFlyABatchAtATime) {
    const int coins = Count(CoinsId);
    // Resume below is given the same number, so that it lifts this very pause.
    GameSessionData::Current().Pause(1);
    DropCollection::Instance().Grant(CoinsId, 7, "test");
    Run("wait 3");
    // The record has to survive the wait: pausing holds a reward back and does not lose it.
    EXPECT_EQ(Pending(), 1) << "a reward flew while the game was paused";

    GameSessionData::Current().Resume(1);
    Game().WaitUntil([] { return GameSessionData::Current().Locked(); }, "the first batch flying");
    // Granted while the first reward is in the air, so it comes too late to join that batch.
    DropCollection::Instance().Grant(CoinsId, 5, "test");
    // The second reward waits until the first has landed, and then flies on its own.
    Game().WaitUntil([&] { return Count(CoinsId) == coins + 7; }, "the first reward credited");
    // At the moment the first 7 are credited, the 5 must still be waiting. A count of 0 would mean
    // both had landed together.
    EXPECT_EQ(Pending(), 1);
    Run("idle");
    EXPECT_EQ(Count(CoinsId), coins + 12);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(TownTest, APartOfACollectionNeverCombinedShowsItsCollection) {
    // The popup's canvas is found before anything is granted, and its enabled flag tells whether
    // the popup shows.
    const Engine::Canvas& popup = Engine::World::Current().Find("Collection Popup")->GetComponent<Engine::Canvas>();
    CollectionData& guardLamp = CollectionsCollection::Instance().Require(10074036);

    DropCollection::Instance().Grant(311, 1, "test"); // the lamp's cap
    Game().WaitUntil([&] { return popup.IsEnabled(); }, "the collection popup");
    // While the popup is up, input is blocked; idle then waits until it has gone by itself.
    EXPECT_TRUE(GameSessionData::Current().BlockAnyInput());
    Run("idle");
    EXPECT_FALSE(popup.IsEnabled());

    // From here on the collection counts as combined once, which is the only thing that differs
    // from the first grant apart from the part itself.
    guardLamp.SetCollectedTimes(1);
    DropCollection::Instance().Grant(312, 1, "test"); // its glass
    Game().WaitUntil([] { return Pending() == 0; }, "the glass credited");
    // The extra half second gives a popup time to appear; checking right after the credit could
    // pass merely because it was too early.
    Run("wait 0.5");
    EXPECT_FALSE(popup.IsEnabled()) << "a collection combined before showed again";
}

TEST_F(TownTest, ATutorialMessageHoldsTheGameUntilThePlayerGoesOn) {
    SignalsManager::Instance().Send(ShowMessagePopupSignal{.MessageTranslationKey = "Tip.01",
                                                           .TitleTranslationKey = "Actor.Granny",
                                                           .Pivot = {0.5f, 0.5f},
                                                           .ShowContinueButton = true});
    // The popup needs a moment to open before the pause and its texts can be seen.
    Run("wait 0.5");
    EXPECT_TRUE(GameSessionData::Current().Paused());
    // The title is given as a translation key, so finding the translated name shows that the key
    // was looked up.
    EXPECT_THAT(Run("texts"), HasSubstr("Granny Maud"));
    Run("tap Continue\n idle");
    EXPECT_FALSE(GameSessionData::Current().Paused());
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Granny Maud")));
}

TEST_F(TownTest, TheScreenFollowsTheCountsAndTheTimeToTheNextEnergy) {
    // A new game holds 300 coins, 10 gems and 60 energy, so the screen should come to 325, 12 and
    // 55.
    Run("give Coins 25\n give Gems 2\n give Energy -5\n wait 0.5");
    const std::string texts = Run("texts");
    EXPECT_THAT(texts, HasSubstr("Coins: \"325\""));
    EXPECT_THAT(texts, HasSubstr("Gems: \"12\""));
    EXPECT_THAT(texts, HasSubstr("Amount: \"55 / 60\""));
    // Only the start of the time is compared, because the seconds run on: anything from 00:50 to
    // 00:59 fits.
    EXPECT_THAT(texts, HasSubstr("Timer Label: \"00:5"));
    // Five more bring the energy back to 60 of 60, and with nothing left to wait for the timer has
    // to leave the screen.
    Run("give Energy 5\n wait 1");
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Timer Label")));
}

TEST_F(TownTest, TheRebuiltCarouselMarksAFreeTurnAndOffersTheRoulette) {
    // Setting the state directly skips the repair; the wait after it gives the town time to show
    // the mark.
    BuildingsCollection::Instance().Require(805).SetState(BuildingState::Normal);
    int asked = 0;
    SignalsManager::Instance().AddListener<ShowRouletteDialogSignal>(&Listener, [&](const auto&) { ++asked; });
    Run("wait 1.1");
    EXPECT_NE(Engine::World::Current().Find("Carousel/Normal/Free Turn"), nullptr);
    Run("tap Carousel/Normal");
    EXPECT_EQ(asked, 1);

    // Dating the last free turn to this moment uses it up without opening the roulette, so the
    // mark has to go.
    ProfilesCollection::Instance().GetActiveProfile().SetLastFreeRouletteTurnTime(Engine::Time::UtcNow());
    Run("wait 1.1");
    EXPECT_EQ(Engine::World::Current().Find("Carousel/Normal/Free Turn"), nullptr);
}

// The nick is the player's own text: a tag in it is letters like any other, and the plate under the portrait grows
// to hold the widest nick that the field takes, at full size and on the screen.
TEST_F(TownTest, TheNickIsDrawnAsTypedOnAPlateThatHoldsIt) {
    constexpr std::string_view NickPath = "AvatarBlock/NickButton/Nick Plate/Nick";
    for (const std::string_view nick : {"<color=#ff0000>Z", "WWWWWWWWWWWWWWWW", "Екатерина Иванов"}) {
        // Erasing 20 letters clears whatever nick was there, since the nicks used here have 16.
        Run(fmt::format("tap AvatarButton\n idle\n tap \"Nick Field\"\n erase 20\n type {}\n tap Close\n idle", nick));
        // The map writes the nick when it is shown.
        Game().Restart();
        Run("idle");
        // Looked up after the restart, because the restart replaces the scene and its labels.
        const auto& label = Engine::World::Current().Find(NickPath)->GetComponent<Engine::Label>();
        EXPECT_EQ(label.Text(), nick);
        EXPECT_FALSE(label.Overflows()) << nick;
        // A label may shrink its text to make it fit; this lower limit shows that the plate grew
        // instead.
        EXPECT_GE(label.ShownSize(), 32) << nick;
        EXPECT_TRUE(Encloses(WorldRect("AvatarBlock/NickButton/Nick Plate"), WorldRect(NickPath))) << nick;
        // A plate that grows with the nick could run off the screen, so the whole button must lie
        // within the interface camera's view.
        EXPECT_TRUE(Encloses(CamerasManager::Instance().UICamera().View(), WorldRect("AvatarBlock/NickButton")))
            << nick;
        // Only the tagged nick is counted, since size() gives bytes: the Cyrillic nick has 16
        // letters in 31 bytes. Drawn as typed, the tagged one gives 16 glyphs; read as a tag, it
        // would leave just the Z.
        if (nick.starts_with('<')) {
            EXPECT_EQ(label.Layout().Glyphs.size(), nick.size()) << "the tag was read, not drawn";
        }
    }
}

} // namespace
} // namespace Vesperlock::Tests
