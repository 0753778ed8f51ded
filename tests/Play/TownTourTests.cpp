/*
 * Follows a new player through the town in whole scenes, from music and quests to repairs,
 * purchases, gifts and the wardrobe. A scene taps through dialogs, reads the texts on the screen
 * and compares them with the records behind them. Most scenes then restart the game and check
 * again, which shows that the outcome was saved and not merely displayed. Since rewards reach
 * their counters only when their flight ends, `idle` has to come before a final count is read.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Render/GraphicsContext.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Text/Label.h"
#include "Engine/UI/Image.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/BuildingData.h"
#include "General/Data/Collections/AudioRecordsCollection.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/ProfileData.h"
#include "General/Managers/CamerasManager.h"
#include "Play/PlayTest.h"
#include "Playtest/Records.h"

#include <map>

namespace Vesperlock::Tests {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Ids of items, quests, buildings and one collection in the shipped content. A new game starts
// with 300 coins and 10 gems, and the sums below build on that.
constexpr int CoinsId = 101;
constexpr int GemsId = 102;
constexpr int LibraryKeyId = 201;
constexpr int Granny = 1001;
constexpr int SpareKey = 601;
constexpr int FirstLight = 604;
constexpr int Sunstones = 611;
constexpr int Library = 802;
constexpr int Carousel = 805;
constexpr int GuardLamp = 10074036;

/// A newcomer's first evening in the town, played from the map by touches alone. `give` and the records only set a
/// scene up where the game cannot bring it about yet; every dialog is reached through the town's own buttons, buildings
/// and people.
class TownTourTest : public PlayTest {
protected:
    void SetUp() override { Run("idle"); }

    static Engine::SceneObject& Object(std::string_view path) {
        Engine::SceneObject* object = Engine::World::Current().Find(path);
        // Throwing with the path ends the test with a readable reason, where a null pointer would
        // crash at the caller.
        if (object == nullptr) {
            throw Engine::Error("no {} in the scene", path);
        }
        return *object;
    }
    // Reads the text a label holds, which can lag behind the record while a reward is in flight.
    static std::string Shown(std::string_view label) { return Object(label).GetComponent<Engine::Label>().Text(); }

    /// What the town's screen counts.
    static std::string Coins() { return Shown("CoinsButton/Coins"); }
    static std::string Gems() { return Shown("GemsButton/Gems"); }

    // Counts what the player owns, as opposed to the text on the counter; some tests compare the
    // two.
    static int Count(int itemId) { return ItemsCollection::Instance().Require(itemId).Count(); }
    static QuestState Quest(int id) { return QuestsCollection::Instance().Require(id).State(); }
    static BuildingState Building(int id) { return BuildingsCollection::Instance().Require(id).State(); }

    /// Every item the player holds, by id.
    static std::map<int, int> Counts() {
        std::map<int, int> counts;
        for (const ItemData* item : Playtest::AllRecords<ItemData>(ItemsCollection::Instance())) {
            // Items with a count of zero are left out, so a reader of this map must take a missing
            // id as zero.
            if (item->Count() != 0) {
                counts[item->Id()] = item->Count();
            }
        }
        return counts;
    }

    /// The icon of a reward on its way to its counter, if one is flying.
    static const Engine::SceneObject* FlyingIcon(int itemId) {
        const Engine::Sprite* icon = ItemsCollection::Instance().Require(itemId).Icon();
        for (const Engine::SceneObject* flying : Engine::World::Current().FindAll("Drop Icon/Icon")) {
            // A flying icon is recognised only by its picture, so inactive ones are passed over
            // and the item's sprite must not be shared with another reward in the air.
            if (flying->IsActive() && flying->GetComponent<Engine::Image>().Sprite() == icon) {
                return flying;
            }
        }
        return nullptr;
    }

    // Measures to the coin counter whatever the icon is, so it suits coins only.
    static float DistanceToCounter(const Engine::SceneObject& icon) {
        return glm::distance(icon.Transform().Position(), Object("Coin Icon").Transform().Position());
    }

    /// The roulette's slot nearest its pointer.
    static const Engine::SceneObject& SlotUnderPointer() {
        // Positions are compared in the world, where the turning of the wheel already counts, so
        // the nearest slot is the one the wheel stopped on.
        const Vector3 pointer = Object("Stand/Pointer").Transform().Position();
        const Engine::SceneObject* nearest = nullptr;
        // The wheel has slots 0 to 7. The first one becomes the nearest without a comparison, so
        // the result cannot be null.
        for (int slot = 0; slot < 8; ++slot) {
            const Engine::SceneObject& candidate = Object(fmt::format("Wheel/Slot {}", slot));
            if (nearest == nullptr || glm::distance(candidate.Transform().Position(), pointer) <
                                          glm::distance(nearest->Transform().Position(), pointer)) {
                nearest = &candidate;
            }
        }
        return *nearest;
    }

    /// The dressed avatar as the town's screen shows it.
    static std::vector<uint8_t> AvatarPicture() {
        // Returns a copy of the pixels, so a picture taken earlier can be compared after a change
        // of clothes or even after a restart.
        return Engine::GraphicsContext::Read(*CamerasManager::Instance().AvatarRenderTexture()).Pixels;
    }

    static bool IsMuted(std::string_view source) { return Object(source).GetComponent<Engine::AudioSource>().Mute(); }
};

TEST_F(TownTourTest, TheTownGreetsANewcomerWithMusicAndGrannyGivesHerQuest) {
    const Engine::AudioClip* tune =
        AudioRecordsCollection::Instance().GetRecordById(2001)->GetRandomClipVariation().Clip();
    const auto& music = Object("Audio/Music").GetComponent<Engine::AudioSource>();
    // Here the clip is looked for on the named music source, so the tune playing on another source
    // would not do.
    EXPECT_TRUE(music.IsPlaying() && music.Clip() == tune);

    const Vector3 start = Object("Granny/View").Transform().Position();
    Run("wait 1");
    EXPECT_NE(Object("Granny/View").Transform().Position(), start) << "Granny stands still";

    // The run returns the texts on the screen after the tap has settled, so the quest's title, its
    // giver and its button are read in one go.
    const std::string quest = Run(fmt::format("tap Map.Actor#{}\n idle\n texts", Granny));
    EXPECT_THAT(quest,
                AllOf(HasSubstr("\"The Spare Key\""), HasSubstr("\"Granny Maud\""), HasSubstr("\"I'll do it\"")));
    // Accepted, the quest shows the way to the room where the key lies.
    const std::string way = Run("tap Confirm\n wait 3\n idle\n texts");
    EXPECT_EQ(Quest(SpareKey), QuestState::Accepted);
    EXPECT_THAT(way, HasSubstr("Location Dialog/Dialog/Ribbon/Title: \"Granny's Parlour\""));
    // With the dialog closed, the game may hold no lock or pause any longer; one left behind would
    // show in this line of the state.
    EXPECT_THAT(Run("tap \"Location Dialog/Dialog/Close\"\n idle\n state"), HasSubstr("holds: none"));

    Game().Restart();
    Run("idle");
    EXPECT_EQ(Quest(SpareKey), QuestState::Accepted);
    // An accepted quest offers a different button from a new one, so this text shows that the
    // dialog too knows of the saved state.
    EXPECT_THAT(Run(fmt::format("tap Map.Actor#{}\n idle\n texts", Granny)), HasSubstr("\"Show the way\""));
}

TEST_F(TownTourTest, TheLibraryRisesFromItsRuinAndItsRewardsFlyToTheCountersOnTheScreen) {
    // The key lies in the library's own room, which cannot be played yet.
    Run("give LibraryKey 1");
    const std::string price = Run("tap Library/Destroyed\n idle\n texts");
    // The key reads 1/1, held and needed, which is what lets the repair go ahead; +30 and +50 are
    // the rewards on offer.
    EXPECT_THAT(price, AllOf(HasSubstr("Requirements/Container/Element/Slot/Plate/Count: \"1/1\""),
                             HasSubstr("Count: \"+30\""), HasSubstr("Count: \"+50\"")));
    Run("tap Repair");
    // The key is taken by the tap itself, before the building has risen.
    EXPECT_EQ(Count(LibraryKeyId), 0);

    // The coins burst out of the middle of the screen and land on their counter, which only then counts them.
    const Engine::SceneObject* coin = nullptr;
    // The condition also stores the icon it finds, so `coin` points at the one in flight when the
    // wait ends.
    Game().WaitUntil([&] { return (coin = FlyingIcon(CoinsId)) != nullptr; }, "the coins flying");
    // The building is finished while the coins are still in the air and the counter still reads
    // 300.
    EXPECT_EQ(Building(Library), BuildingState::Normal);
    EXPECT_EQ(Coins(), "300");
    const float distance = DistanceToCounter(*coin);
    Run("wait 1.5");
    // After 1.5 s the icon must be nearer to the counter than when it was first seen, which shows
    // the direction of flight without fixing its path.
    EXPECT_LT(DistanceToCounter(*coin), distance);
    EXPECT_EQ(Coins(), "300");
    Run("idle");
    // 300 and the 50 that have now landed.
    EXPECT_EQ(Coins(), "350");
    EXPECT_GT(Object("Progress Fill").GetComponent<Engine::Image>().FillAmount(), 0);
    EXPECT_EQ(Engine::World::Current().Find("Buildings/Library/Destroyed"), nullptr) << "the ruin still stands";
    // The librarian is back in her library, with a quest of her own.
    EXPECT_THAT(Run("texts"), HasSubstr("Quest.GuardLamp.LampWick"));

    Game().Restart();
    Run("idle");
    EXPECT_EQ(Coins(), "350");
    EXPECT_TRUE(Object("Buildings/Library/Normal").IsActive());
    EXPECT_EQ(Engine::World::Current().Find("Buildings/Library/Destroyed"), nullptr);
}

TEST_F(TownTourTest, TheGuardLampIsCombinedFromTheCollectionsButtonAndGrannyPaysForIt) {
    // Its parts drop in rooms that cannot be played yet, and its quest comes after them.
    QuestsCollection::Instance().Require(FirstLight).SetState(QuestState::Accepted);
    // Three parts and a thread are what the combination needs; idle lets the popups they cause run
    // out before the next tap.
    Run("give 311 1\n give 312 1\n give 313 1\n give Thread 1\n idle");
    const std::string card = Run("tap CollectionsButton\n idle\n texts");
    EXPECT_THAT(card, HasSubstr("\"Guard Lamp\""));

    Run(fmt::format("tap UI.Collections.Combine#{}\n idle", GuardLamp));
    EXPECT_EQ(Count(310), 1);
    // Combining uses up one of each piece, so all four counts must be back at zero.
    for (const int part : {311, 312, 313, 145}) {
        EXPECT_EQ(Count(part), 0) << part;
    }
    // The lamp is what Granny asked for: her quest comes back to be paid.
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("Quest Dialog/Dialog/Ribbon/Title"), HasSubstr("\"Collect\"")));
    // Confirm collects the reward here, and that closes the quest.
    Run("tap Confirm\n idle");
    EXPECT_EQ(Quest(FirstLight), QuestState::Closed);
    EXPECT_EQ(Coins(), "450"); // 50 for the lamp, 100 for the quest

    Game().Restart();
    Run("idle");
    EXPECT_EQ(CollectionsCollection::Instance().Require(GuardLamp).CollectedTimes(), 1);
    EXPECT_EQ(Quest(FirstLight), QuestState::Closed);
    EXPECT_EQ(Coins(), "450");
}

TEST_F(TownTourTest, TheBankAndItsFreeCoinsFillTheFundsThatTheStoreSpends) {
    EXPECT_THAT(Run("tap \"Gem Plus\"\n idle\n texts"), HasSubstr("Offer #1301/Amount: \"<sprite name=\"Gems\"> 40\""));
    // The new game's 10 gems and the 40 bought make 50.
    Run("tap \"Offer #1301/Buy\"\n idle");
    EXPECT_EQ(Gems(), "50");

    EXPECT_THAT(Run("tap \"Coin Plus\"\n idle\n texts"),
                HasSubstr("Free Coins/Amount: \"<sprite name=\"Coins\"> 100\""));
    // The six seconds let the viewing run to its end, because the 100 coins are paid only after
    // it; closing the dialog gives the town back.
    Run("tap \"Free Coins/Watch\"\n wait 6\n tap \"Bank Dialog/Dialog/Close\"\n idle");
    EXPECT_EQ(Coins(), "400");

    const std::string store = Run("tap StoreButton\n idle\n tap Tabs/Wardrobe\n idle\n texts");
    // The price is looked for after the product's name, since 25 alone could belong to other
    // goods.
    EXPECT_THAT(store, testing::ContainsRegex("Name: \"Inventor's Topper\"\n.*\n.*Price: \"25\"\n"));
    Run("tap UI.Store.Product#1241\n idle");
    // 50 gems less the price of 25, and one piece of the item bought for them.
    EXPECT_EQ(Gems(), "25");
    EXPECT_EQ(Count(422), 1);

    Game().Restart();
    Run("idle");
    // Gems, coins and the item are checked together, so a purchase saved only by half would show.
    EXPECT_EQ(Gems(), "25");
    EXPECT_EQ(Coins(), "400");
    EXPECT_EQ(Count(422), 1);
}

TEST_F(TownTourTest, TheDailyGiftAndTheWheelGiveWhatTheyShow) {
    const std::string gifts = Run("tap DailyBonusButton\n idle\n texts");
    EXPECT_THAT(gifts, HasSubstr("Day 1/Gifts/Reward 1/Count: \"100\""));
    Run("tap Claim\n idle");
    // The 300 at the start and the 100 of the first day's gift.
    EXPECT_EQ(Coins(), "400");

    // The carousel's repair waits for a quest late in the story.
    BuildingsCollection::Instance().Require(Carousel).SetState(BuildingState::Normal);
    Run("wait 1.1\n tap \"Free Turn/Content/Wheel\"\n idle");
    // Taken after the daily gift has landed and right before the spin, so the difference later on
    // is the prize alone.
    const std::map<int, int> before = Counts();
    Run("tap \"Free Spin\"");
    // What the player sees won is the slot under the pointer when the wheel stops.
    Game().WaitUntil([] { return DropCollection::Instance().RecordsCount() > 0; }, "the wheel to stop");
    // The slot is noted while the wheel stands still with the dialog open; its label and icon are
    // compared further down.
    const Engine::SceneObject& prize = SlotUnderPointer();
    Run("idle\n tap \"Roulette Dialog/Dialog/Close\"\n idle");
    std::map<int, int> won = Counts();
    for (auto& [item, count] : won) {
        // Turns totals into gains: an item that went from 4 to 6 becomes 2, and one not held
        // before keeps its whole count.
        count -= before.contains(item) ? before.at(item) : 0;
    }
    std::erase_if(won, [](const auto& entry) { return entry.second == 0; });
    // One spin gives one kind of item. This is an assertion that stops the test, because the next
    // line reads the first entry and an empty map has none.
    ASSERT_EQ(won.size(), 1);
    const auto [item, count] = *won.begin();
    // The slot's label must promise the amount that arrived, as in "x2" for a gain of 2, and its
    // icon must be that of the same item.
    EXPECT_EQ(Shown(prize.Path() + "/Count"), fmt::format("x{}", count));
    EXPECT_EQ(prize.Find("Icon")->GetComponent<Engine::Image>().Sprite(),
              ItemsCollection::Instance().Require(item).Icon());
    EXPECT_EQ(Coins(), fmt::format("{}", Count(CoinsId)));
    EXPECT_EQ(Gems(), fmt::format("{}", Count(GemsId)));

    // The gift and the free turn stay taken: the town counts down to the next of each.
    const int held = Count(item);
    const std::string coins = Coins();
    Game().Restart();
    Run("idle");
    EXPECT_EQ(Count(item), held);
    EXPECT_EQ(Coins(), coins);
    // Only the first digits of the countdowns are compared, so a few minutes may pass: 03:5 stands
    // for 03:50 to 03:59, and 23:5 likewise.
    EXPECT_THAT(Run("texts"),
                AllOf(testing::ContainsRegex("Free Turn/Content/Plate/Timer: \"03:5"), Not(HasSubstr("Spin!"))));
    EXPECT_THAT(Run("tap DailyBonusButton\n idle\n texts"), HasSubstr("Countdown: \"23:5"));
}

TEST_F(TownTourTest, TheLastSunstoneBringsTheSpecialOfferWhichGivesWhatItShows) {
    // Sunstones drop at the mill, a match-3 that cannot be played yet.
    QuestsCollection::Instance().Require(Sunstones).SetState(QuestState::Accepted);
    Run("give Sunstone 5\n idle");
    // The librarian comes for them at once.
    ASSERT_EQ(Quest(Sunstones), QuestState::Completed);
    // The quest is already Completed at this point, so its dialog offers the reward and not the
    // task.
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("\"Ilse\""), HasSubstr("\"Collect\"")));
    Run("tap Confirm\n idle");
    const std::string offer = Run("texts");
    EXPECT_THAT(offer, AllOf(HasSubstr("Count: \"+120\""), HasSubstr("Count: \"+2000\""), HasSubstr("Count: \"+3\"")));
    Run("tap \"Special Offer Dialog/Dialog/Body/Buy\"\n wait 1\n idle");
    // 10 gems at the start and 120 from the offer.
    EXPECT_EQ(Gems(), "130");
    // 300 at the start, 150 for the quest and 2000 from the offer make 2450.
    EXPECT_EQ(Coins(), fmt::format("{}", 300 + 150 + 2000));
    EXPECT_EQ(Count(123), 3);

    Game().Restart();
    Run("idle");
    EXPECT_EQ(Gems(), "130");
    // Once bought, the offer must not come back when the game starts again.
    EXPECT_THAT(Run("texts"), Not(HasSubstr("Special Offer Dialog")));
}

TEST_F(TownTourTest, WhatTheTownGrantsIsKeptWhenTheGameGoesToTheBackgroundBeforeItHasFlownIn) {
    QuestsCollection::Instance().Require(Sunstones).SetState(QuestState::Accepted);
    Run("give Sunstone 5\n idle\n tap Confirm\n idle");
    // Read after the quest has paid out, so that only the offer's 2000 are still to come.
    const int coins = Count(CoinsId);
    // A tenth of a second is long enough for the purchase and too short for its rewards to land.
    Run("tap \"Special Offer Dialog/Dialog/Body/Buy\"\n wait 0.1");
    // Without rewards still under way the rest would prove nothing, so the test stops here if they
    // have landed already.
    ASSERT_GT(DropCollection::Instance().RecordsCount(), 0);
    Run("background");
    // The system may end a game in the background at any time.
    EXPECT_EQ(Count(CoinsId), coins + 2000);
    EXPECT_EQ(Count(123), 3);
    EXPECT_EQ(DropCollection::Instance().RecordsCount(), 0);

    // The wait gives any flight left over from before time to end; the total must stay the same,
    // or the reward was paid twice.
    Run("foreground\n wait 2\n idle");
    EXPECT_EQ(Count(CoinsId), coins + 2000);
    EXPECT_EQ(Coins(), std::to_string(coins + 2000));
}

TEST_F(TownTourTest, TheWardrobeDressesTheAvatarAndTheSettingsSwitchLanguageSoundAndMusic) {
    // The picture before the change is the yardstick; the later ones are compared with it byte by
    // byte.
    const std::vector<uint8_t> braided = AvatarPicture();
    Run("tap AvatarButton\n idle\n tap UI.Dialog.Customization.Wear#412\n idle");
    EXPECT_EQ(ProfileData::Current().WearHairItemId(), 412);
    const std::vector<uint8_t> swept = AvatarPicture();
    // The profile holding the new hair is not enough: the avatar in the town must have been drawn
    // again while the dialog was still open.
    EXPECT_NE(swept, braided) << "the town's avatar did not change";
    EXPECT_THAT(Run("texts"), HasSubstr("\"Take off\""));
    Run("tap \"Customization Dialog/Dialog/Close\"\n idle");

    // The switches are toggles, so one tap on each turns it off. They are tapped by object name,
    // which a change of language does not touch.
    Run("tap SettingsButton\n idle\n tap Music\n idle\n tap Sounds\n idle\n tap Russian\n idle");
    EXPECT_TRUE(IsMuted("Audio/Music") && IsMuted("Audio/Effect 1"));
    EXPECT_THAT(Run("texts"), HasSubstr("\"Настройки\""));
    Run("tap \"Settings Dialog/Dialog/Close\"\n idle");
    // A second dialog, opened after the change, shows that the new language is not limited to the
    // settings dialog.
    EXPECT_THAT(Run("tap StoreButton\n idle\n texts"), HasSubstr("\"Лавка\""));
    Run("tap \"Store Dialog/Dialog/Close\"\n idle");

    Game().Restart();
    Run("idle");
    // The avatar is drawn again from the saved profile and has to match the earlier picture in
    // every byte.
    EXPECT_EQ(AvatarPicture(), swept);
    EXPECT_TRUE(IsMuted("Audio/Music") && IsMuted("Audio/Effect 1"));
    // Only Music is tapped again, so the sounds stay muted, which shows that the two switches work
    // and are saved separately.
    Run("tap SettingsButton\n idle\n tap Music\n idle\n tap English\n idle");
    EXPECT_FALSE(IsMuted("Audio/Music"));
    EXPECT_TRUE(IsMuted("Audio/Effect 1"));
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("\"Settings\""), Not(HasSubstr("Настройки"))));
}

} // namespace
} // namespace Vesperlock::Tests
