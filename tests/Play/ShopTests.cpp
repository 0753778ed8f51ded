/*
 * Plays the store, bank, special offer, roulette and daily bonus and checks what they take and
 * grant. Open sends a dialog's signal and returns the texts on screen; balances are then read
 * through the state command, and grants not yet credited through Pending. Steps within a test
 * build on each other, since balances carry over from one to the next. The expected counts fit a
 * new save with 300 coins and 10 gems. Restarts in several tests show that results outlive the
 * session.
 */
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Services/Local/LocalStore.h"
#include "Engine/Services/Services.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "General/Data/BuildingData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/ProfileData.h"
#include "General/Presenters/UI/Roulette/RouletteDialogPresenter.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "Play/PlayTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The shipped game, with the shop's dialogs opened by their signals and played by touches.
class ShopTest : public PlayTest {
protected:
    // Lets the game settle before and after the signal. Only the output of the last batch of
    // commands is returned, which holds the texts once the dialog has opened.
    template <class Signal>
    std::string Open(const Signal& signal) {
        Run("idle");
        SignalsManager::Instance().Send(signal);
        return Run("idle\n texts");
    }

    /// "itemId x count" for each grant that waits to be credited, in order.
    static std::vector<std::string> Pending() {
        std::vector<DropData*> drops;
        DropCollection::Instance().GetDrop(drops);
        std::vector<std::string> pending;
        pending.reserve(drops.size());
        for (const DropData* drop : drops) {
            pending.push_back(
                fmt::format("{} x{}{}", drop->ItemId, drop->Count, drop->SupportSilentCollecting ? " silently" : ""));
        }
        return pending;
    }

    // Ends in a line break so that a count of 140 cannot match the start of 1400.
    static std::string Item(int id, std::string_view name, int count) {
        return fmt::format("item {} ({}): {}\n", name, id, count);
    }
};

TEST_F(ShopTest, TheStoreSellsFromTheChosenTabAndSendsThePlayerShortOfMoneyToTheBank) {
    EXPECT_THAT(Open(ShowStoreDialogSignal{.FilterCategoryId = 2}), HasSubstr("\"Compass\""));
    const std::string food = Run("tap Tabs/Food\n idle\n texts");
    EXPECT_THAT(food, Not(HasSubstr("\"Compass\"")));
    EXPECT_THAT(food, testing::ContainsRegex("Name: \"Apple Pie\"\n.*\n.*Price: \"160\"\n"));

    // Entries made in one language follow the player into another.
    ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode("ru");
    EXPECT_THAT(Run("texts"), HasSubstr("Name: \"Яблочный пирог\""));
    // Back to English, because the later checks look for English titles.
    ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode("en");

    Run("tap UI.Store.Product#1212\n idle");
    // 300 coins less the price of 160 leave 140, and the same counts after the restart show that
    // the purchase was saved.
    EXPECT_THAT(Run("state"), AllOf(HasSubstr(Item(101, "Coins", 140)), HasSubstr(Item(122, "Pie", 1))));
    Game().Restart();
    EXPECT_THAT(Run("idle\n state"), AllOf(HasSubstr(Item(101, "Coins", 140)), HasSubstr(Item(122, "Pie", 1))));

    Open(ShowStoreDialogSignal{.FilterCategoryId = 8});
    // The list is dragged first to bring this product within reach of a touch. With 140 coins left
    // the purchase is not made: the bank takes the store's place and the balance stays as it was.
    const std::string bank = Run("drag List 540,400\n idle\n tap UI.Store.Product#1247\n idle\n texts");
    EXPECT_THAT(bank, HasSubstr("\"The Bank\""));
    EXPECT_THAT(bank, Not(HasSubstr("\"General Store\"")));
    EXPECT_THAT(Run("state"), HasSubstr(Item(101, "Coins", 140)));
}

TEST_F(ShopTest, TheBankSellsItsOffersInOrderAndAVideoEarnsTheFreeCoins) {
    const std::string bank = Open(ShowBankDialogSignal{});
    // The adjacent literals join into one string, so this passes only if offer 1302 follows
    // directly after the price of 1301.
    EXPECT_THAT(bank, HasSubstr("Offer #1301/Amount: \"<sprite name=\"Gems\"> 40\"\n"
                                "Bank Dialog/Dialog/Body/Offers/List/Offer #1301/Buy/Price: \"0.99 XTS\"\n"
                                "Bank Dialog/Dialog/Body/Offers/List/Offer #1302/Amount"));
    EXPECT_THAT(bank, HasSubstr("no real money"));

    Run("tap \"Offer #1303/Buy\"\n idle");
    EXPECT_THAT(Run("state"), HasSubstr(Item(102, "Gems", 510)));

    Open(ShowBankDialogSignal{});
    Run("tap \"Free Coins/Watch\"\n wait 6");
    // The coins earned wait as a pending grant while the bank is open and are credited once it has
    // closed: 300 + 100 = 400.
    EXPECT_THAT(Pending(), testing::ElementsAre("101 x100 silently"));
    Run("tap \"Bank Dialog/Dialog/Close\"\n idle");
    EXPECT_THAT(Run("state"), HasSubstr(Item(101, "Coins", 400)));

    Game().Restart();
    EXPECT_THAT(Run("idle\n state"), AllOf(HasSubstr(Item(101, "Coins", 400)), HasSubstr(Item(102, "Gems", 510))));
}

TEST_F(ShopTest, WithoutTheStoreTheBankStaysShutButTheFreeCoinsRemain) {
    // Called for its effect alone: the game has to be up before its store can be told to fail, and
    // the store has to be told before the first idle, in which the failure surfaces.
    Game();
    dynamic_cast<Engine::LocalStore&>(*Engine::Services::Current().Store)
        .FailInitialization(Engine::StoreInitializationFailure::PurchasingUnavailable);
    EXPECT_THAT([&] { Run("idle"); },
                testing::ThrowsMessage<Engine::Error>(HasSubstr("Can't initialize bank purchases")));

    const std::string bank = Open(ShowBankDialogSignal{});
    EXPECT_THAT(bank, AllOf(HasSubstr("The bank is closed"), HasSubstr("\"Free coins\""), Not(HasSubstr("XTS"))));
}

TEST_F(ShopTest, TheSpecialOfferGrantsWhatItShowsWhenItIsBought) {
    Run("idle");
    // Closing this quest is what brings up the offer; no dialog signal is sent.
    QuestsCollection::Instance().Require(611).SetState(QuestState::Closed);
    const std::string offer = Run("idle\n texts");
    EXPECT_THAT(offer, AllOf(HasSubstr("Count: \"+120\""), HasSubstr("Count: \"+2000\""), HasSubstr("Count: \"+3\""),
                             HasSubstr("Buy/Price: \"2.99 XTS\"")));

    // What it shows flies home to the town's counters once the dialog has gone.
    Run("tap \"Special Offer Dialog/Dialog/Body/Buy\"\n wait 3\n idle");
    EXPECT_THAT(Run("state"),
                AllOf(HasSubstr(Item(101, "Coins", 2300)), HasSubstr(Item(102, "Gems", 130)), HasSubstr("(123): 3\n")));
    EXPECT_TRUE(Pending().empty());
    EXPECT_THAT(Run("texts"), Not(HasSubstr("Lamplighter")));
}

TEST_F(ShopTest, TheRouletteGrantsTheSlotItStopsAtAndItsWidgetCountsDownToTheNextFreeSpin) {
    EXPECT_THAT(Run("idle\n texts"), Not(HasSubstr("Free Turn")));
    BuildingsCollection::Instance().GetBuildingById(805)->SetState(BuildingState::Normal);
    EXPECT_THAT(Run("idle\n texts"), HasSubstr("Free Turn/Content/Plate/Spin: \"Spin!\""));

    EXPECT_THAT(Run("tap \"Free Turn/Content/Wheel\"\n idle\n texts"), HasSubstr("\"Spin for free\""));
    Run("tap \"Free Spin\"\n wait 2.2");
    const float rotation = Engine::World::Current().Find("Stand/Wheel")->Transform().LocalRotation();
    // Eight slots of 45 degrees make a turn, and the wheel makes two whole turns, 16 slots, before
    // the slot it stops at. A rotation of -810 gives 810 / 45 = 18, less 16 = slot 2.
    const int slot = static_cast<int>(std::lround(-rotation / 45)) - 16;
    ASSERT_THAT(slot, AllOf(testing::Ge(0), testing::Lt(8)));
    // Rounding would hide a wheel stopped between slots, so the exact angle is checked too: -45 *
    // 18 = -810 for slot 2.
    EXPECT_NEAR(rotation, -45.0f * static_cast<float>(slot + 16), 0.01f);
    ASSERT_EQ(Pending().size(), 1);
    std::vector<DropData*> drops;
    DropCollection::Instance().GetDrop(drops);
    const DropData& prize = *drops.front();
    const auto& shown = *Engine::World::Current().Find(fmt::format("Slot {}", slot));
    EXPECT_EQ(shown.Find("Count")->GetComponent<Engine::Label>().Text(), fmt::format("x{}", prize.Count));
    EXPECT_EQ(shown.Find("Icon")->GetComponent<Engine::Image>().Sprite(),
              ItemsCollection::Instance().Require(prize.ItemId).Icon());

    // The dialog closes and comes back, now asking for gems; the widget counts four hours down.
    const std::string back = Run("wait 3\n idle\n texts");
    EXPECT_THAT(back, HasSubstr("Paid Spin/Price: \"x3\""));
    // Accepts 03:59:40 to 03:59:59, which leaves up to 20 seconds for the time since the free
    // spin.
    EXPECT_THAT(back, testing::ContainsRegex("Plate/Timer: \"03:59:[45][0-9]\""));
    Run("tap \"Paid Spin\"\n wait 2.2");
    // The price of 3 leaves 7 of the 10 gems, and it is taken while the new prize is still
    // pending.
    EXPECT_THAT(Run("state"), HasSubstr(Item(102, "Gems", 7)));
    EXPECT_EQ(Pending().size(), 1); // The free prize has flown home meanwhile.

    // The free spin stays spent after a restart, and a spin the player cannot pay for is refused.
    Game().Restart();
    // Takes the last gems away, so that the price of the paid spin cannot be met. An item with
    // none left has no line in the state output, which is why the check below looks for its
    // absence.
    Run("idle\n give Gems -7");
    SignalsManager::Instance().Send(ShowRouletteDialogSignal{});
    const std::string refused = Run("idle\n tap \"Paid Spin\"\n idle\n texts");
    EXPECT_THAT(refused, AllOf(HasSubstr("\"Take note\""), Not(HasSubstr("\"Spin for free\""))));
    EXPECT_THAT(Run("state"), Not(HasSubstr("Gems")));
    EXPECT_TRUE(Pending().empty());
}

TEST_F(ShopTest, TheWheelDrawsEachSlotInProportionToItsChance) {
    // Coins win twice as often as gems, and the six empty slots never; the wheel turns at once.
    Content.Write("scenes/interface.yaml", R"(
- prefab: kit/dialog
  name: Wheel Dialog
  RouletteDialogPresenter:
    analyticsName: wheel
    dialogTransform: Dialog
    showAudioRecordId: 2012
    freeRotateButton: Free
    paidRotateButton: Paid
    paidRotateButtonLabel: Price
    paidRotateButtonIcon: Paid
    circleTransform: Wheel
    rotateDuration: 0
    slots: [Coins, Gems, A, B, C, D, E, F]
    rotateRequirement: {itemId: 102, count: 1}
    rotationAudioRecordId: 2038
    prizeAudioRecordId: 2039
  overrides:
    Body:
      children:
        - {name: Free, rect: {}}
        - {name: Paid, rect: {}, Image: {}, children: [{name: Price, rect: {}, Label: {}}]}
        - name: Wheel
          rect: {}
          children:
            - {prefab: elements/wheel-slot, name: Coins, RouletteDialogSlotPresenter: {reward: {itemId: 101, count: 1}, dropChance: 1}}
            - {prefab: elements/wheel-slot, name: Gems, RouletteDialogSlotPresenter: {reward: {itemId: 102, count: 1}, dropChance: 0.5}}
            - {prefab: elements/wheel-slot, name: A, RouletteDialogSlotPresenter: {reward: {itemId: 103, count: 1}, dropChance: 0}}
            - {prefab: elements/wheel-slot, name: B, RouletteDialogSlotPresenter: {reward: {itemId: 103, count: 1}, dropChance: 0}}
            - {prefab: elements/wheel-slot, name: C, RouletteDialogSlotPresenter: {reward: {itemId: 103, count: 1}, dropChance: 0}}
            - {prefab: elements/wheel-slot, name: D, RouletteDialogSlotPresenter: {reward: {itemId: 103, count: 1}, dropChance: 0}}
            - {prefab: elements/wheel-slot, name: E, RouletteDialogSlotPresenter: {reward: {itemId: 103, count: 1}, dropChance: 0}}
            - {prefab: elements/wheel-slot, name: F, RouletteDialogSlotPresenter: {reward: {itemId: 103, count: 1}, dropChance: 0}}
)");
    Run("idle");
    auto& wheel = Engine::World::Current().Find("Wheel Dialog")->GetComponent<RouletteDialogPresenter>();
    constexpr int Spins = 600;
    for (int spin = 0; spin < Spins; ++spin) {
        // Spins through the presenter itself, with no touch and no frame in between; each spin is
        // expected to leave one grant in the collection.
        wheel.Rotate(true);
    }
    Run("wait 0.1");
    std::map<int, int> wins;
    std::vector<DropData*> drops;
    DropCollection::Instance().GetDrop(drops);
    for (const DropData* drop : drops) {
        ++wins[drop->ItemId];
    }
    // A win by an empty slot, which would grant item 103, or a spin without a grant would make
    // this sum fall short of 600.
    EXPECT_EQ(wins[101] + wins[102], Spins);
    // Chances of 1 and 0.5 add up to 1.5, so coins take 1 / 1.5, two thirds, or 400 of 600. The
    // standard deviation is about 11.5, so 40 leaves more than three of them either way.
    EXPECT_NEAR(wins[101], Spins * 2.0 / 3, 40);
}

TEST_F(ShopTest, TheDailyBonusGrantsOneDayAClaimAndStartsAgainAfterTheSeventh) {
    Open(ShowDailyBonusDialogSignal{});
    Run("tap Claim\n idle");
    EXPECT_THAT(Run("state"), HasSubstr(Item(101, "Coins", 400)));

    // Until the cool-down is over the button counts down and gives nothing; then it wakes without reopening.
    EXPECT_THAT(Open(ShowDailyBonusDialogSignal{}), testing::ContainsRegex("Countdown: \"23:59:[45][0-9]\""));
    Run("tap Claim\n idle");
    EXPECT_THAT(Run("state"), HasSubstr(Item(101, "Coins", 400)));
    // Held across the clock change, so that the same button, in the dialog still open, is seen to
    // wake.
    const auto& claim =
        Engine::World::Current().Find("Daily Bonus Dialog/Dialog/Body/Claim")->GetComponent<Engine::Button>();
    EXPECT_FALSE(claim.IsInteractable());
    // 86400 seconds are the full day of the cool-down; the short wait gives the button frames in
    // which to update.
    EXPECT_THAT(Run("clock 86400\n wait 0.5\n texts"), HasSubstr("\"Take the gift\""));
    EXPECT_TRUE(claim.IsInteractable());
    Run("tap Claim\n idle");
    EXPECT_THAT(Run("state"), HasSubstr(Item(103, "Energy", 80)));

    Game().Restart();
    EXPECT_THAT(Run("idle\n state"), AllOf(HasSubstr(Item(101, "Coins", 400)), HasSubstr(Item(103, "Energy", 80))));
    // Days 1 and 2 were claimed by touch; marking 3 to 6 directly makes the next claim the seventh
    // without playing four more days.
    for (int day = 3; day <= 6; ++day) {
        Engine::Preferences::Current().SetInt(fmt::format("DailyBonus.Day{}.Claimed", day), 1);
    }
    Run("clock 86400");
    Open(ShowDailyBonusDialogSignal{});
    Run("tap Claim\n idle");
    // The seventh day grants two items at once: 500 coins on top of 400 and 10 gems on top of 10.
    EXPECT_THAT(Run("state"), AllOf(HasSubstr(Item(101, "Coins", 900)), HasSubstr(Item(102, "Gems", 10 + 10))));

    Open(ShowDailyBonusDialogSignal{});
    for (int day = 1; day <= 7; ++day) {
        // After the seventh claim each day's mark has to be off again, the seventh's own included.
        EXPECT_FALSE(Engine::World::Current().Find(fmt::format("Day {}", day))->Find("Claimed")->IsActive()) << day;
    }
}

} // namespace
} // namespace Vesperlock::Tests
