#include "Engine/Core/RectTransform.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "Play/PlayTest.h"
#include "Playtest/Campaign/Guidance.h"
#include "Playtest/Hand.h"
#include "Playtest/Sight.h"

#include <fmt/format.h>

#include <ostream>

namespace Vesperlock::Tests {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

/// One tutorial of the classic series, laid over the shipped content in place of every other tutorial.
struct ClassicCase {
    const char* Name;
    /// The tutorials' prefab it goes in, and what that prefab holds.
    const char* Prefab;
    const char* Yaml;
    /// The quest the story is played to by touches, far enough for the tutorial to have run.
    const char* Goal;
    std::vector<std::string> Steps;
};

void PrintTo(const ClassicCase& classic, std::ostream* out) {
    *out << classic.Name;
}

std::string Step(std::string_view name) {
    return fmt::format("tutorial_{}_step_completed", name);
}

const std::vector<ClassicCase> ClassicCases = {
    // In the town: the first launch then opens there, as it did before the parlour came first.
    {"FirstRun",
     "town",
     R"(
FirstRunTutorialSystem: {questId: 601, buildingId: 801, message00Term: Tutorial.FirstRun.Message00,
  message01Term: Tutorial.FirstRun.Message01})",
     "SpareKey",
     {Step("01_acceptfirstquest"), Step("02_taponfirstquestbuilding"), Step("03_gotofirstquestlocation")}},
    {"Customization",
     "town",
     R"(
CustomizationTutorialSystem: {questId: 601, message00Term: Tutorial.Customization.Message00,
  message01Term: Tutorial.Customization.Message01})",
     "LampWick",
     {Step("13_taponavatar"), Step("14_avatarhasbeenchanged")}},
    {"CombineCollection",
     "town",
     R"(
CombineCollectionTutorialSystem: {questId: 604, collectionId: 10074036, message00Term: Tutorial.CombineCollection.Message00,
  message01Term: Tutorial.CombineCollection.Message01})",
     "FirstLight",
     {Step("26_collectionspopupshown"), Step("27_collectionsfirstcombined")}},
    {"BuyWeapon",
     "town",
     R"(
BuyWeaponTutorialSystem: {questId: 609, productId: 1221, monsterId: 1051, message00Term: Tutorial.BuyWeapon.Message00,
  message01Term: Tutorial.BuyWeapon.Message01, message02Term: Tutorial.BuyWeapon.Message02})",
     "Arrest",
     {Step("18_buyweaponstoreopened"), Step("19_buyweaponcategorychanged"), Step("20_buyweaponpurchased"),
      Step("21_monsterpopupshown")}},
    {"NewWear",
     "town",
     R"(
NewWearTutorialSystem: {itemId: 421, message00Term: Tutorial.NewWear.Message00, message01Term: Tutorial.NewWear.Message01,
  message02Term: Tutorial.NewWear.Message02, message03Term: Tutorial.NewWear.Message03})",
     "Wheel",
     {Step("28_customizationpopupshown"), Step("29_customizationcategorychanged"),
      Step("30_customizationnewwearused")}},
};

/// The game from the first launch with only one tutorial in it, laid over the town's.
class OneTutorialTest : public PlayTest {
protected:
    void LayOver(const char* prefab, const char* yaml) {
        WithTutorials = true;
        SkipTutorials(Content);
        Content.Write(fmt::format("prefabs/tutorials/{}.yaml", prefab), std::string("name: Tutorials\n") + yaml + "\n");
    }

    /// Each step once, in order; a tutorial that its trigger starts again repeats a step.
    std::vector<std::string> DistinctSteps() const {
        std::vector<std::string> steps = LoggedTutorialSteps();
        std::vector<std::string> distinct;
        for (const std::string& step : steps) {
            if (std::ranges::find(distinct, step) == distinct.end()) {
                distinct.push_back(step);
            }
        }
        return distinct;
    }

    bool IsMaskShown() { return GameSessionData::Current().IsTutorialMaskVisible; }

    /// Follows the holes of the shade, as a player does, until there are none; before each, taps the speech bubble,
    /// as a player who takes it for a button does, and closes what that opened.
    void FollowHolesTappingTheBubbleFirst() {
        for (int step = 0; step < 10 && IsMaskShown(); ++step) {
            Engine::SceneObject* bubble = Engine::World::Current().Find("Tutorial Bubble/Bubble");
            if (const auto sight = bubble != nullptr ? Playtest::Sight::Of(*bubble) : std::nullopt;
                sight && sight->OnScreen) {
                Playtest::Hand(Game()).Tap(sight->OnScreen->Center());
                Run("idle");
            }
            ASSERT_TRUE(IsMaskShown()) << "a tap on the bubble took the guidance away";
            // What the stray tap opened over the target is closed again.
            if (!Playtest::FollowMaskHole(Game())) {
                Run("back\n idle");
                ASSERT_TRUE(Playtest::FollowMaskHole(Game())) << "nothing under a hole can be touched";
            }
            Run("idle");
        }
    }

    void ExpectNothingLeft() {
        Run("idle");
        EXPECT_FALSE(IsMaskShown());
        EXPECT_FALSE(GameSessionData::Current().BlockAnyInput());
    }
};

/// The story from the first launch with only the one classic tutorial in it.
class ClassicTutorialTest : public OneTutorialTest, public testing::WithParamInterface<ClassicCase> {
protected:
    ClassicTutorialTest() { LayOver(GetParam().Prefab, GetParam().Yaml); }
};

TEST_P(ClassicTutorialTest, IsPlayedByTouchesStepByStepAndLeavesNothingBehind) {
    EXPECT_THAT(Run(fmt::format("campaign {}", GetParam().Goal)), HasSubstr("played"));
    EXPECT_THAT(DistinctSteps(), ElementsAreArray(GetParam().Steps));
    ExpectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(EachTutorial, ClassicTutorialTest, testing::ValuesIn(ClassicCases),
                         [](const auto& info) { return std::string(info.param.Name); });

/// Where an object of the interface lies, in the interface camera's world.
Engine::Rect WorldRect(const Engine::SceneObject& object) {
    const auto& rect = Engine::RectTransform::Of(object);
    const Vector3 low = rect.ToWorld(Vector3(rect.Rect().Min, 0));
    const Vector3 high = rect.ToWorld(Vector3(rect.Rect().Max(), 0));
    return {.Min = Vector2(low), .Size = Vector2(high - low)};
}

// The speech bubble leaves in sight the words of what it points at, and the header of the dialog around it: the
// store's title and balance while it points at a shelf, the product's name and description while at its price.
TEST_F(OneTutorialTest, TheBubbleKeepsOffTheWordsOfWhatItPointsAt) {
    LayOver("town", ClassicCases[3].Yaml);
    Run("idle");
    QuestsCollection::Instance().Require(609).SetState(QuestState::Accepted);
    Run("idle\n tap UI.Buttons.Store\n idle\n wait 1");
    const auto& world = Engine::World::Current();
    const Engine::Rect shelf = WorldRect(*world.Find("Tutorial Bubble/Bubble"));
    for (const char* header :
         {"Store Dialog/Dialog/Ribbon/Title", "Balance/Coins/CoinCount", "Balance/Gems/GemCount"}) {
        EXPECT_FALSE(shelf.Overlaps(WorldRect(*world.Find(header)))) << header;
    }
    Run("tap UI.Store.CategoryWeapon\n idle\n wait 1");
    const Engine::Rect price = WorldRect(*world.Find("Tutorial Bubble/Bubble"));
    const Engine::SceneObject& product = *TutorialPointsCollection::Instance()
                                              .GetTutorialPointByPath("UI.Store.Product#1221")
                                              .Transform->Owner()
                                              .Parent();
    for (const char* words : {"Name", "Description"}) {
        EXPECT_FALSE(price.Overlaps(WorldRect(*product.Find(words)))) << words;
    }
}

// Under the portrait, with no room above it, the bubble's tail reaches past the nick below, which stays in sight.
TEST_F(OneTutorialTest, TheBubbleAtThePortraitLeavesTheNickInSight) {
    LayOver("town", ClassicCases[4].Yaml);
    Run("idle\n give HatCap 1\n idle\n wait 1");
    const auto& world = Engine::World::Current();
    EXPECT_FALSE(WorldRect(*world.Find("Tutorial Bubble/Bubble"))
                     .Overlaps(WorldRect(*world.Find("AvatarBlock/NickButton/Nick Plate/Nick"))));
}

TEST_F(OneTutorialTest, TheNewWearWaitsForTheHatsWhenAnotherCategoryIsPicked) {
    LayOver("town", ClassicCases[4].Yaml);
    Run("idle\n give HatCap 1\n idle");
    ASSERT_TRUE(Playtest::FollowMaskHole(Game()));
    // Glasses instead of the hats that the hole shows: the cap is not in the list, and the tutorial waits for it.
    Run("tap Tabs/Glasses\n idle");
    EXPECT_FALSE(IsMaskShown());
    Run("tap Tabs/Hats\n idle");
    EXPECT_TRUE(IsMaskShown()) << "no hole over the cap";
    EXPECT_THAT(DistinctSteps(),
                testing::ElementsAre(Step("28_customizationpopupshown"), Step("29_customizationcategorychanged")));
}

TEST_F(OneTutorialTest, TheFirstRunWaitsForNoOneAfterTheFirstSession) {
    // The first session passes without it, the first quest still unopened; in the second, it does not start.
    LayOver("town", "");
    Run("idle");
    Content.Write("prefabs/tutorials/town.yaml", std::string("name: Tutorials\n") + ClassicCases[0].Yaml + "\n");
    Game().Restart();
    EXPECT_THAT(Run("idle\n wait 3\n idle\n state"), HasSubstr("quest SpareKey (601): Intro"));
    EXPECT_THAT(Run("texts"), testing::Not(HasSubstr("Quest Dialog")));
    EXPECT_THAT(LoggedTutorialSteps(), testing::IsEmpty());
}

/// Played by hand up to where the tutorial starts, then by its holes with a stray tap at every step.
struct StrayCase {
    const ClassicCase& Tutorial;
    const char* Before;
};

void PrintTo(const StrayCase& stray, std::ostream* out) {
    *out << stray.Tutorial.Name;
}

const std::vector<StrayCase> StrayCases = {
    {ClassicCases[0], "idle\n tap \"Quest Dialog/Dialog/Body/Confirm\""},
    {ClassicCases[1], "campaign SpareKey"},
    {ClassicCases[2], "campaign LampOil\n tap Quest.GuardLamp.FirstLight/Wrapper/Button\n idle\n tap \"Quest "
                      "Dialog/Dialog/Body/Confirm\""},
    {ClassicCases[3],
     "campaign Clues\n tap Quest.Moth.Arrest/Wrapper/Button\n idle\n tap \"Quest Dialog/Dialog/Body/Confirm\""},
    {ClassicCases[4], "idle\n give HatCap 1"},
};

class StrayTapTest : public OneTutorialTest, public testing::WithParamInterface<StrayCase> {
protected:
    StrayTapTest() { LayOver("town", GetParam().Tutorial.Yaml); }
};

TEST_P(StrayTapTest, ATapOnTheBubbleAtEveryStepStrandsNothing) {
    Run(GetParam().Before);
    Run("idle");
    FollowHolesTappingTheBubbleFirst();
    EXPECT_THAT(DistinctSteps(), ElementsAreArray(GetParam().Tutorial.Steps));
    ExpectNothingLeft();
}

INSTANTIATE_TEST_SUITE_P(EachTutorial, StrayTapTest, testing::ValuesIn(StrayCases),
                         [](const auto& info) { return std::string(info.param.Tutorial.Name); });

// Under the bubble that asks for the lavender lies the price of the next product in the list: a tap on the words
// buys nothing, neither that nor what the tutorial waits for.
TEST_F(OneTutorialTest, ATapAnywhereOnTheStoreBubblePressesNothingUnderIt) {
    LayOver("town", ClassicCases[3].Yaml);
    Run(StrayCases[3].Before);
    Run("idle");
    for (int hole = 0; hole < 2; ++hole) {
        ASSERT_TRUE(Playtest::FollowMaskHole(Game())) << "hole " << hole;
        Run("idle");
    }
    ASSERT_THAT(Run("texts"), HasSubstr("Garden Shears")) << "the list holds a product below the lavender";
    const int coins = ItemsCollection::Instance().Require(101).Count();
    Engine::SceneObject* bubble = Engine::World::Current().Find("Tutorial Bubble/Bubble");
    ASSERT_NE(bubble, nullptr);
    const auto sight = Playtest::Sight::Of(*bubble);
    ASSERT_TRUE(sight && sight->OnScreen);
    for (const float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        for (const float y : {0.2f, 0.45f, 0.7f}) {
            Playtest::Hand(Game()).Tap(sight->OnScreen->Min + sight->OnScreen->Size * Vector2(x, y));
            Run("idle");
            EXPECT_EQ(ItemsCollection::Instance().Require(101).Count(), coins) << "tap at " << x << ", " << y;
            EXPECT_TRUE(IsMaskShown()) << "tap at " << x << ", " << y;
        }
    }
}

class FirstQuestCompleteTest : public OneTutorialTest {
protected:
    FirstQuestCompleteTest() {
        LayOver(
            "town",
            "FirstQuestCompleteTutorialSystem: {questId: 602, message00Term: Tutorial.FirstQuestComplete.Message00}");
    }

    /// The librarian's first quest taken on, and the wick for it found.
    void CompleteTheWickQuest() {
        Run("campaign SpareKey\n tap Quest.GuardLamp.LampWick/Wrapper/Button\n idle");
        Run("tap \"Monologue Dialog/Dialog/Body/Continue\"\n idle\n tap \"Monologue Dialog/Dialog/Body/Continue\"\n "
            "idle");
        Run("tap \"Quest Dialog/Dialog/Body/Confirm\"\n idle\n wait 2\n idle\n tap \"Location Dialog/Dialog/Close\"\n "
            "idle");
        Run("give Wick 1\n idle");
    }
};

TEST_F(FirstQuestCompleteTest, ATapOnTheOneWhoAskedHandsTheQuestIn) {
    CompleteTheWickQuest();
    // The quest's dialog opens by itself; closed, it leaves the hole over the librarian.
    Run("tap \"Quest Dialog/Dialog/Close\"\n idle");
    FollowHolesTappingTheBubbleFirst();
    Run("tap \"Quest Dialog/Dialog/Body/Confirm\"\n idle");
    EXPECT_THAT(DistinctSteps(), ElementsAreArray({Step("12_taponfirstquestactor")}));
    ExpectNothingLeft();
}

TEST_F(FirstQuestCompleteTest, AQuestHandedInThroughItsOwnDialogTakesTheHoleAway) {
    CompleteTheWickQuest();
    Run("tap \"Quest Dialog/Dialog/Body/Confirm\"\n idle");
    EXPECT_THAT(LoggedTutorialSteps(), testing::IsEmpty());
    ExpectNothingLeft();
}

} // namespace
} // namespace Vesperlock::Tests
