/*
 * Checks what the player's profile keeps between runs and how saved times are written. The tests
 * relaunch the game on the same save and compare the profile, the database row or the localized
 * text with what was set before. Some stop at Wake, where language and text parameters already
 * work, while others go through Start.
 */
#include "Engine/Localization/Localization.h"
#include "General/Data/Items/WearKinds.h"
#include "General/RulesTest.h"
#include "General/Signals/GameSignals.h"

namespace Vesperlock::Tests {

namespace {

using ProfileTest = RulesTest;

// Looked up anew on each call, so the tests hold no reference to the profile across a relaunch.
ProfileData& Player() {
    return ProfileData::Current();
}

TEST_F(ProfileTest, TheDeviceChoosesTheFirstLanguageAndThePlayerTheLaterOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"uk", "ru"}, {"be_BY", "ru"}, {"de", "en"}, {"rue", "en"}, {"ru", "ru"}};
    for (const auto& [device, language] : cases) {
        DeviceLanguage = device;
        Restart();
        // Without the save each case is a first launch, and the device's language decides.
        std::remove((Data.Path() + "/save.db").c_str());
        Wake();
        EXPECT_EQ(Engine::Localization::CurrentLanguage(), language) << device;
    }

    DeviceLanguage = "en";
    Relaunch();
    // The last case saved "ru", and from then on the save outweighs the device.
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "ru");
    Player().SetLanguageCode("en");
    EXPECT_EQ(Engine::Localization::CurrentLanguage(), "en");
}

TEST_F(ProfileTest, ALaterRunKeepsThePlayerAndIsCounted) {
    Start();
    const std::string uid = Player().UID();
    const Engine::UnixTime firstRun = Player().FirstRunTime();
    EXPECT_THAT(uid, testing::MatchesRegex("[A-Y0-8]{4}-[A-Y0-8]{4}-[A-Y0-8]{4}"));
    EXPECT_EQ(Player().Nick(), "Searcher");
    EXPECT_EQ(Player().Avatar(), 1);
    // The quote, the SQL and the Cyrillic letter must all come back unchanged, so the name has to
    // be stored as data and never become part of a statement.
    const std::string nick = "Ёж'); drop table Items; --";
    Player().SetNick(nick);
    Player().SetAvatar(2);
    Player().SetPlayMusic(false);

    Now += 1000;
    Relaunch();

    EXPECT_EQ(Player().UID(), uid);
    EXPECT_EQ(Player().Nick(), nick);
    EXPECT_EQ(Player().Avatar(), 2);
    EXPECT_FALSE(Player().PlayMusic());
    EXPECT_TRUE(Player().PlaySounds());
    EXPECT_EQ(Player().Session(), 2);
    EXPECT_EQ(Player().FirstRunTime(), firstRun);
    EXPECT_NEAR(Player().LastRunTime(), Now, 1);
}

TEST_F(ProfileTest, EachWearKindHasASavedSlotOfItsOwn) {
    std::string records = "Cap: !HatWearItemData {id: 20, name: Cap}\n";
    int next = 10;
    for (const char* kind : {"Hair", "Hat", "Glasses", "Shirt", "Earrings", "Tattoo", "Beeds", "Facehair"}) {
        // Doubled braces print as single ones, so the first line reads "Hair: !HairWearItemData
        // {id: 10, name: Hair}".
        records += fmt::format("{0}: !{0}WearItemData {{id: {1}, name: {0}}}\n", kind, next++);
    }
    Content.Write("records/wear.yaml", records);
    Start();
    // The cap goes on before the log starts, so its signal is not among the eight. Hat 11 later
    // takes its slot.
    Item<WearItemData>(20).PutOn();
    const SignalLog<ProfileModifiedSignal> changes;
    for (int id = 10; id < 18; ++id) {
        Item<WearItemData>(id).PutOn();
    }
    EXPECT_THAT(changes.All, testing::AllOf(testing::SizeIs(8),
                                            testing::Each(testing::Field(&ProfileModifiedSignal::WearChanged, true))));

    Relaunch();

    const Rows::Profiles row = *DatabaseManager::Instance().SelectRecord<Rows::Profiles>(1);
    // Naming each column with its own id shows up two kinds that were saved into each other's
    // slots.
    EXPECT_THAT((std::array{row.WearHairItemId, row.WearHatItemId, row.WearGlassesItemId, row.WearShirtItemId,
                            row.WearEarringsItemId, row.WearTattooItemId, row.WearBeedsItemId, row.WearFacehairItemId}),
                testing::ElementsAre(10, 11, 12, 13, 14, 15, 16, 17));
    for (int id = 10; id < 18; ++id) {
        EXPECT_TRUE(Item<WearItemData>(id).IsOn()) << id;
    }
    EXPECT_FALSE(Item<WearItemData>(20).IsOn());
    // Taking off a hat that is not worn still empties the slot: hat 11 was on, and the id becomes
    // 0.
    Item<WearItemData>(20).TakeOff();
    EXPECT_EQ(Player().WearHatItemId(), 0);
}

TEST_F(ProfileTest, TextsAddressThePlayerByTheAvatarsGender) {
    Wake();
    // Parameter names are case-sensitive, so "{player}" stays as it is.
    EXPECT_EQ(Engine::Localization::ApplyParameters("{Player} {player}"), "sir {player}");

    ASSERT_TRUE(Load());
    Player().SetAvatar(2);
    Player().SetLanguageCode("ru");
    EXPECT_EQ(Engine::Localization::ApplyParameters("{Player}"), "сударыня");
}

TEST(SavedTimeTest, OnlyTheOnePatternIsWrittenAndRead) {
    // Fractions are rounded down, not towards zero: 0.7 is dropped here, and -0.5 becomes the last
    // second of 1969. Values beyond the four-digit years stop at the end of 9999.
    EXPECT_EQ(SavedTime::Format(1'709'647'629.7), "05/03/2024 14:07:09");
    EXPECT_EQ(SavedTime::Parse("05/03/2024 14:07:09"), 1'709'647'629);
    EXPECT_EQ(SavedTime::Format(-0.5), "31/12/1969 23:59:59");
    EXPECT_EQ(SavedTime::Format(1e30), "31/12/9999 23:59:59");
    // Parsing accepts neither missing zeros, other separators nor trailing characters. Dates must
    // exist, and the day comes first, so "05/13" fails as month 13.
    for (const char* text : {"", "5/3/2024 14:07:09", "05-03-2024 14:07:09", "30/02/2024 14:07:09",
                             "05/13/2024 14:07:09", "05/03/2024 24:00:00", "05/03/2024 14:07:09Z"}) {
        EXPECT_THROW(SavedTime::Parse(text), std::runtime_error) << text;
    }
}

} // namespace

} // namespace Vesperlock::Tests
