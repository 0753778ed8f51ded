#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/World.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/Items/ItemData.h"
#include "General/Data/MonsterData.h"
#include "General/Presenters/UI/Elements/ItemElements.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "Play/PlayTest.h"

#include <algorithm>

namespace Vesperlock::Tests {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// Stands in for a room or a fight, which are not playable yet: it is ready at once and keeps the location's HUD.
class StandInLocation final : public Engine::Component {
    // The signal goes out on the first frame and not on creation, so it is sent when the scene is
    // already running.
    void OnFirstFrame() override { SignalsManager::Instance().Send(LocationReadySignal{}); }
};

// The key StandInLocation is the component's type name, so it has to match the class that SetUp
// adds to the registry.
constexpr std::string_view StandInScene = R"(
- {name: Stand-in, StandInLocation: {}}
- {prefab: hud/location}
)";

/// The shipped game, from the map into the parlour or a fight and back, the dialogs played by touches.
class LocationFlowTest : public PlayTest {
protected:
    // The scenes are written before the first call of Game(), so the game starts with them in
    // place. The component type is added once there is a game, but before a test can enter a scene
    // that names it.
    void SetUp() override {
        for (const char* scene : {"scenes/rooms/parlour.yaml", "scenes/fights/gloom-moth.yaml"}) {
            Content.Write(scene, StandInScene);
        }
        Game();
        Engine::TypeRegistry::Current().Add<StandInLocation>();
        Run("idle");
    }

    // Handlers may start animations or open dialogs over several frames, so the texts are read
    // only after the game has come to rest. The returned string is what both commands printed.
    template <class Signal>
    std::string Send(Signal signal) {
        SignalsManager::Instance().Send(signal);
        return Run("idle\n texts");
    }

    /// Opens the parlour's card on the map and plays it.
    void EnterParlour() {
        // Playing costs energy, so a test that calls this has 52 of its 60 left. The assertion
        // below leaves only this helper when it fails; the calling test still runs on.
        Send(ShowLocationDialogSignal{.LocationId = ParlourId});
        Run("tap Play\n idle");
        ASSERT_EQ(&Parlour(), LocationsCollection::Instance().ActiveLocation());
    }

    static constexpr int ParlourId = 902;

    static LocationData& Parlour() { return LocationsCollection::Instance().GetLocationById(ParlourId); }

    /// What the room would have put aside by the time it is won.
    static void DropAttempt() {
        // The two records differ in type as well as in item: the guaranteed one is shown in the
        // success dialog's Guarantee container, the other in its Random container.
        DropCollection::Instance().Grant<GuaranteeDropData>(101, 25, "Guaranteed");
        DropCollection::Instance().Grant(201, 2, "Found");
    }

    /// The ids of the items that a dialog lists as possible drop, from left to right.
    static std::vector<int> ListedDrop(std::string_view dialog) {
        // The search covers the whole world, other open dialogs included, so elements are kept by
        // the start of their path.
        std::vector<const DropItemPresenter*> elements;
        for (const DropItemPresenter* element : Engine::World::Current().FindComponents<DropItemPresenter>()) {
            if (element->Owner().Path().starts_with(dialog)) {
                elements.push_back(element);
            }
        }
        // Sorting by position makes the result follow what the player sees, whatever order the
        // search returns.
        std::ranges::sort(elements, {}, [](const DropItemPresenter* element) { return element->Position().x; });
        std::vector<int> ids;
        ids.reserve(elements.size());
        for (const DropItemPresenter* element : elements) {
            ids.push_back(element->Data()->Id());
        }
        return ids;
    }

    std::string RunOutOfTime() {
        // Half a second is left and one second is waited, so the timer reaches zero within the
        // wait. The texts are then those of the open timeout dialog.
        Parlour().SetTimer(0.5f);
        return Run("wait 1\n idle\n texts");
    }
};

TEST_F(LocationFlowTest, PlayPaysTheEnergyAndGoesIntoTheLocation) {
    // The card shows the price against what the player owns: 8 of 60 energy. Paying it leaves the
    // 52 that is checked after the tap.
    const std::string card = Send(ShowLocationDialogSignal{.LocationId = ParlourId});
    EXPECT_THAT(card, HasSubstr("\"Granny's Parlour\""));
    EXPECT_THAT(card, HasSubstr("\"8/60\""));
    EXPECT_THAT(Run("tree"), HasSubstr("  Arrow\n"));

    // The price goes at once; the card stays a second longer, with its buttons still.
    EXPECT_THAT(Run("tap Play\n wait 0.5\n state"), HasSubstr("holds: pause lock\nitem Coins (101): 300\n"));
    EXPECT_THAT(Run("state"), HasSubstr("item Energy (103): 52\n"));
    // Waiting for rest instead of a fixed time lets the card close and the location load; both
    // holds must be gone by then.
    EXPECT_THAT(Run("idle\n state"), HasSubstr("location: Parlour (902)\nholds: none\n"));
    EXPECT_THAT(Run("texts"), Not(HasSubstr("Granny's Parlour")));
}

TEST_F(LocationFlowTest, ATitleThatTheCardSetsOutlastsAChangeOfTheProfile) {
    Send(ShowLocationDialogSignal{.LocationId = ParlourId});
    EXPECT_THAT(Send(ProfileModifiedSignal{.WearChanged = true}), HasSubstr("\"Granny's Parlour\""));
}

TEST_F(LocationFlowTest, ARefusedPriceIsExplainedAndTheCardStaysOpen) {
    // 60 less 55 leaves 5 energy, which is short of the price of 8. The same 5 must still be there
    // after the refusal, so no part of the price is taken.
    Run("give Energy -55");
    Send(ShowLocationDialogSignal{.LocationId = ParlourId});
    const std::string refusal = Run("tap Play\n idle\n texts");
    EXPECT_THAT(refusal, HasSubstr("Notification Dialog"));
    EXPECT_THAT(refusal, HasSubstr("Location Dialog"));
    // Continue closes only the notification. The location card beneath it is still open, which is
    // why the map keeps its pause hold.
    EXPECT_THAT(Run("tap Continue\n idle\n state"), HasSubstr("location: Map (901)\nholds: pause\n"));
    EXPECT_THAT(Run("state"), HasSubstr("item Energy (103): 5\n"));
}

TEST_F(LocationFlowTest, AWinShowsTheDropAndTheTownCreditsIt) {
    EnterParlour();
    DropAttempt();
    const std::string success = Send(LocationSuccessSignal{});
    EXPECT_THAT(success, HasSubstr("Guarantee/Container/Element/Slot/Plate/Count: \"+25\""));
    EXPECT_THAT(success, HasSubstr("Random/Container/Element/Slot/Plate/Count: \"+2\""));
    // The wait gives the bar time to fill. One win out of the three that fill the first level
    // makes 33%.
    EXPECT_THAT(Run("wait 3\n texts"), HasSubstr("Percentage: \"33%\""));

    // The drop is credited on the way back to the map: 300 coins and the guaranteed 25 make 325,
    // and the records are cleared so that they can't be paid twice.
    EXPECT_THAT(Run("tap Continue\n idle\n state"), HasSubstr("location: Map (901)\nholds: none"));
    EXPECT_EQ(DropCollection::Instance().RecordsCount(), 0);
    EXPECT_THAT(Run("state"), AllOf(HasSubstr("item Coins (101): 325\n"), HasSubstr("(201): 2\n")));
    EXPECT_EQ(Parlour().Progress(), 1);
}

TEST_F(LocationFlowTest, TheCardsListWhatMayDropTheLikeliestFirst) {
    LocationData& fight = LocationsCollection::Instance().GetLocationById(908);
    for (const LocationData* location : {&Parlour(), &fight}) {
        // Zero chances take the shipped items off both cards, so that only the three chosen below
        // can be listed.
        for (const int itemId : location->DropItems()) {
            ItemsCollection::Instance().Require(itemId).SetDropChance(0);
        }
    }
    ASSERT_GE(Parlour().DropItems().size(), 3U);
    // The ids are copied out of the location's own list. The size assertion before it matters,
    // because the range takes three elements unchecked.
    const std::vector<int> drop(Parlour().DropItems().begin(), Parlour().DropItems().begin() + 3);
    const std::pair<float, ItemDropGroup> chances[] = {
        {0.2f, ItemDropGroup::Default}, {0.9f, ItemDropGroup::Collection}, {0.7f, ItemDropGroup::NoDrop}};
    // The chances are deliberately out of order: 0.2, 0.9 and 0.7. Sorted from the likeliest, the
    // items come as drop[1], drop[2], drop[0].
    for (size_t i = 0; i < drop.size(); ++i) {
        ItemsCollection::Instance().Require(drop[i]).SetDropChance(chances[i].first);
        ItemsCollection::Instance().Require(drop[i]).SetDropGroup(chances[i].second);
        fight.AddDropItem(drop[i]);
    }

    Send(ShowLocationDialogSignal{.LocationId = ParlourId});
    // The item with chance 0.7 is in the NoDrop group and is left out here, so 0.9 is followed
    // directly by 0.2.
    EXPECT_EQ(ListedDrop("Location Dialog"), (std::vector{drop[1], drop[0]}));
    // A monster's card lists what it may drop whatever the group.
    Run("tap Close\n idle");
    Send(ShowMonsterFightDialogSignal{.MonsterId = 1051});
    EXPECT_EQ(ListedDrop("Monster Fight Dialog"), (std::vector{drop[1], drop[2], drop[0]}));
}

TEST_F(LocationFlowTest, AllThatMayDropStaysOnTheCardsParchment) {
    // Each item gets a chance above zero and a group that the card doesn't hide, which makes the
    // row as long as this location can produce.
    for (const int itemId : Parlour().DropItems()) {
        ItemsCollection::Instance().Require(itemId).SetDropChance(0.5f);
        ItemsCollection::Instance().Require(itemId).SetDropGroup(ItemDropGroup::Default);
    }
    ASSERT_GE(Parlour().DropItems().size(), 6U);
    Send(ShowLocationDialogSignal{.LocationId = ParlourId});

    // Both rectangles are turned into world coordinates, since the body and an element have
    // different parents and their local coordinates can't be compared.
    const auto corners = [](const Engine::SceneObject& object) {
        const auto& transform = Engine::RectTransform::Of(object);
        const Engine::Rect rect = transform.Rect();
        return std::pair{transform.ToWorld(Vector3(rect.Min, 0)), transform.ToWorld(Vector3(rect.Max(), 0))};
    };
    const auto [bodyMin, bodyMax] = corners(*Engine::World::Current().Find("Location Dialog/Dialog/Body"));
    size_t shown = 0;
    for (const DropItemPresenter* element : Engine::World::Current().FindComponents<DropItemPresenter>()) {
        if (element->Owner().Path().starts_with("Location Dialog") && element->Owner().IsActive()) {
            const auto [min, max] = corners(element->Owner());
            EXPECT_GE(min.x, bodyMin.x);
            EXPECT_LE(max.x, bodyMax.x);
            ++shown;
        }
    }
    // Without this count the bounds above would also hold if the card showed nothing, or had
    // dropped the items that didn't fit.
    EXPECT_EQ(shown, Parlour().DropItems().size());
}

TEST_F(LocationFlowTest, TheCardShowsAHintsModeOnlyWhereTheLocationHasOne) {
    Send(ShowLocationDialogSignal{.LocationId = ParlourId});
    EXPECT_THAT(Run("tree"), HasSubstr("HintsMode [Image]"));
    // The first card is closed before the next is asked for, so the tree printed below holds only
    // the second card's HintsMode.
    Run("tap Close\n idle");
    Send(ShowLocationDialogSignal{.LocationId = 906});
    const std::string mill = Run("tree");
    // The tree marks a disabled image with "off"; the object itself stays in the card.
    EXPECT_THAT(mill, HasSubstr("HintsMode [Image off]"));
    EXPECT_THAT(mill, Not(HasSubstr("  Arrow\n")));
}

TEST_F(LocationFlowTest, ALevelUpFillsTheBarBeforeItNamesTheNewRank) {
    EnterParlour();
    // With two wins already counted, the signal below is the third, which completes the level.
    Parlour().SetProgress(2);
    Parlour().UpdateLevel();
    EXPECT_THAT(Send(LocationSuccessSignal{}), HasSubstr("Rank: \"Newcomer\""));
    // After 0.4 seconds the bar is still filling, so the old rank must stand. Two seconds more are
    // enough for the new rank, whose bar starts again from 0%.
    EXPECT_THAT(Run("wait 0.4\n texts"), HasSubstr("Rank: \"Newcomer\""));
    const std::string filled = Run("wait 2\n texts");
    EXPECT_THAT(filled, HasSubstr("Rank: \"Apprentice\""));
    EXPECT_THAT(filled, HasSubstr("Percentage: \"0%\""));

    // Won once, the first room no longer needs the arrow.
    Run("tap Continue\n idle");
    Send(ShowLocationDialogSignal{.LocationId = ParlourId});
    EXPECT_THAT(Run("tree"), Not(HasSubstr("  Arrow\n")));
}

TEST_F(LocationFlowTest, TimeRunsOutAndTheClockIsWoundOnFromTheBagOrBought) {
    EnterParlour();
    EXPECT_THAT(RunOutOfTime(), HasSubstr("Use/Label: \"Use it\""));
    Run("tap Use\n idle");
    // The timer is compared with 59 and not with a round minute because the clock may run on a
    // little while the game comes to rest.
    EXPECT_GT(Parlour().Timer(), 59);
    // One clock is left after the first use, so taking one away below empties the bag and the same
    // button has to offer a purchase.
    EXPECT_THAT(Run("state"), HasSubstr("item Clock (114): 1\n"));

    Run("give Clock -1");
    EXPECT_THAT(RunOutOfTime(), HasSubstr("Use/Label: \"Buy and use\""));
    const std::string bought = Run("tap Use\n idle\n state");
    EXPECT_THAT(bought, HasSubstr("item Gems (102): 8\n"));
    // The bought clock is used at once and never stays in the bag, and an item with a count of
    // zero isn't printed.
    EXPECT_THAT(bought, Not(HasSubstr("item Clock")));
    EXPECT_GT(Parlour().Timer(), 59);
}

TEST_F(LocationFlowTest, WithoutTheMeansToBuyTimeTheDialogStaysAndThePlayerGivesUp) {
    EnterParlour();
    DropAttempt();
    // Both ways out are closed: the bag holds no clock, and the gems that remain don't cover its
    // price.
    Run("give Clock -2\n give Gems -9");
    RunOutOfTime();
    // The refusal opens a notification over the timeout dialog. Continue on the next lines closes
    // that notification, and the Use button must be there again.
    EXPECT_THAT(Run("tap Use\n idle\n texts"), HasSubstr("Timeout Dialog"));
    EXPECT_EQ(Parlour().Timer(), 0);
    EXPECT_THAT(Run("tap Continue\n idle\n texts"), HasSubstr("Use/Label"));

    EXPECT_THAT(Run("tap Cancel\n idle\n texts"), HasSubstr("Not this time"));
    // Giving up discards the attempt's drop as soon as the fail dialog opens, before the player
    // returns to the map.
    EXPECT_EQ(DropCollection::Instance().RecordsCount(), 0);
    EXPECT_THAT(Run("tap Continue\n idle\n state"), HasSubstr("location: Map (901)\nholds: none"));
}

TEST_F(LocationFlowTest, PausePlaysOnOrLeavesForTheMapWithoutTheFailDialog) {
    EnterParlour();
    DropAttempt();
    EXPECT_THAT(Run("tap Pause\n idle\n texts"), HasSubstr("Play on"));
    EXPECT_THAT(Run("tap Resume\n idle\n state"), HasSubstr("location: Parlour (902)\nholds: none"));

    // The state and texts are printed at the end of the one run, after the map has settled, so a
    // fail dialog that opened late would still be seen.
    const std::string left = Run("tap Pause\n idle\n tap Map\n idle\n state\n texts");
    EXPECT_THAT(left, HasSubstr("location: Map (901)\nholds: none"));
    EXPECT_THAT(left, Not(HasSubstr("Fail Dialog")));
    EXPECT_EQ(DropCollection::Instance().RecordsCount(), 0);
}

TEST_F(LocationFlowTest, KickPaysTheFightsPriceAndNamesTheMonster) {
    const std::string card = Send(ShowMonsterFightDialogSignal{.MonsterId = 1051});
    EXPECT_THAT(card, HasSubstr("Ribbon/Title: \"Gloom Moth\""));
    // The quest that must come first is not listed, but it is asked for.
    EXPECT_THAT(Run("give 131 1\n tap Kick\n idle\n texts"), HasSubstr("Notification Dialog"));
    // A refused kick must not leave a chosen monster behind in the session, which outlives the
    // dialog.
    EXPECT_EQ(MonsterFight::MonsterFightSessionData::Current().Monster, nullptr);

    QuestsCollection::Instance().Require(609).SetState(QuestState::Accepted);
    Run("tap Continue\n idle\n tap Kick\n idle");
    EXPECT_EQ(LocationsCollection::Instance().ActiveLocation()->Id(), 908);
    EXPECT_EQ(MonsterFight::MonsterFightSessionData::Current().Monster->Id(), 1051);
    // A count of zero isn't printed, so a missing Lavender line means that the kick has spent it.
    EXPECT_THAT(Run("state"), Not(HasSubstr("item Lavender")));
}

/// The shipped locations, each of its own kind.
class LocationKindTest : public PlayTest {};

// The pause, the time-out and the fail speak of what is played where they open, and only a room's of a search.
TEST_F(LocationKindTest, TheDialogsOfAVisitSpeakOfWhatIsPlayedThere) {
    // Location is the name given to the enter command; the other three are phrases looked for in
    // the dialog of that moment.
    struct Kind {
        std::string_view Location, Pause, Timeout, Fail;
    };
    for (const Kind& kind : {
             Kind{"Parlour", "The search will wait", "The sand has run out", "The search is over"},
             Kind{"GemMill", "The mill will wait", "The mill wheel has stopped", "The mill has stopped"},
             Kind{"Observatory", "The stars will wait", "The night is paling", "The stars have scattered"},
             Kind{"GloomMoth", "The monster will wait", "Your lamp is guttering", "The monster had the better"},
         }) {
        // The kinds share one running game. Each round ends with the fail dialog's Continue, so
        // that the next enter finds no dialog of the former visit open.
        Run(fmt::format("enter {}\n idle", kind.Location));
        const std::string pause = Run("tap Pause\n idle\n texts");
        Run("tap Resume\n idle");
        LocationsCollection::Instance().RequireActiveLocation().SetTimer(0.5f);
        const std::string timeout = Run("wait 1\n idle\n texts");
        // Cancel turns down the extra time, which leads from the timeout dialog to the fail
        // dialog.
        const std::string fail = Run("tap Cancel\n idle\n texts");
        EXPECT_THAT(pause, HasSubstr(kind.Pause)) << kind.Location;
        EXPECT_THAT(timeout, HasSubstr(kind.Timeout)) << kind.Location;
        EXPECT_THAT(fail, HasSubstr(kind.Fail)) << kind.Location;
        // The parlour is the one place whose dialogs may speak of a search, so the check for
        // leftover wording skips it.
        if (kind.Location != "Parlour") {
            for (const std::string& texts : {pause, timeout, fail}) {
                EXPECT_THAT(texts, Not(HasSubstr("search"))) << kind.Location;
            }
        }
        Run("tap Continue\n idle");
    }
}

} // namespace
} // namespace Vesperlock::Tests
