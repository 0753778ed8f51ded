/*
 * Covers loading from waking to the loaded signal: what must be in place by then, how records are
 * spread over steps, how progress is counted, and how faulty content stops it. Tests write YAML
 * content first, then call Wake and drive the loading with Load or single steps. Load reports
 * success, and errors are collected for comparison.
 */
#include "General/Config/GeneralConfig.h"
#include "General/Data/Collections/CategoriesCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/RulesTest.h"
#include "General/Signals/AnalyticsSignal.h"
#include "General/Signals/GameSignals.h"

namespace Vesperlock::Tests {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreloadTest : public RulesTest {
protected:
    // Call it before Wake, so that loading finds the file. The doubled braces are literal ones for
    // fmt, and the settings are appended inside the config's own braces.
    void Configured(std::string_view settings) const {
        Content.Write(
            "config.yaml",
            fmt::format("General: !GeneralConfig {{coinItemId: 1, gemItemId: 2, mapLocationId: 1, {}}}", settings));
    }
};

TEST_F(PreloadTest, EverythingIsInPlaceWhenTheGameIsAnnouncedLoaded) {
    Configured("assetsLabels: records, scenesReferences: lasting");
    Content.Write("scenes/lasting.yaml", "- name: Lasting");
    // Location 2 is listed twice, and the room's drop list keeps both entries.
    Content.Write("records/key.yaml", "Key: !QuestItemData {id: 9, name: Key, dropLocations: [2, 2]}");
    Wake();
    const Engine::Object listener;
    const SignalLog<AnalyticsSignal> analytics;
    // The checks run inside the listener, because afterwards it could not be told whether
    // something was ready at the signal or only later. The analytics event is still absent here
    // and follows before Load returns.
    SignalsManager::Instance().AddListener<GameLoadedSignal>(&listener, [&](const auto&) {
        EXPECT_THAT(LocationsCollection::Instance().GetLocationById(Room).DropItems(), ElementsAre(9, 9));
        EXPECT_TRUE(DatabaseManager::Instance().SelectRecord<Rows::Items>(9));
        EXPECT_NE(Engine::World::Current().Find("Lasting"), nullptr);
        EXPECT_NEAR(GameSessionData::Current().LoadingProgress(), 1, 1e-5);
        EXPECT_EQ(analytics.Count(), 0);
    });

    ASSERT_TRUE(Load());

    ASSERT_EQ(analytics.Count(), 1);
    EXPECT_EQ(analytics.All[0].Event(), "game_loading_completed");
}

TEST_F(PreloadTest, RecordsComeInSlicesAndEachLabelHasAnEqualShare) {
    Configured("assetsLabels: [many, none, records]");
    std::string many = "NoRecord: !RewardData {itemId: 1, count: 1}\n";
    for (int id = 100; id < 162; ++id) {
        many += fmt::format("C{0}: !CategoryData {{id: {0}, name: C}}\n", id);
    }
    Content.Write("many.yaml", many);
    Wake();

    std::vector<int> counts;
    // The limit of 10 steps turns a stalled loading into a failed comparison instead of an endless
    // loop.
    while (CategoriesCollection::Instance().RecordsCount() < 62 && counts.size() < 10) {
        Step();
        counts.push_back(CategoriesCollection::Instance().RecordsCount());
    }
    // Steps before the first category arrived say nothing about the slices.
    std::erase(counts, 0);

    // After the first category, 30 more arrive per step, and the last step brings the one left of
    // 62.
    EXPECT_THAT(counts, ElementsAre(1, 31, 61, 62));
    EXPECT_NEAR(GameSessionData::Current().LoadingProgress(), 1.0 / 3, 1e-5);
    ASSERT_TRUE(Load());
    // A finished loading does not imply full progress: with three labels each worth a third, it
    // ends at two thirds here.
    EXPECT_NEAR(GameSessionData::Current().LoadingProgress(), 2.0 / 3, 1e-5);
}

TEST_F(PreloadTest, FaultyContentEndsTheLoadingWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"A: !CategoryData {id: 7, name: A}\nB: !CategoryData {id: 7, name: B}",
         "Element with id 7 already added to collection!"},
        {"A: !WeaponItemData {id: 1, name: A}", "Two items have the id 1"},
        {"A: !WeaponItemData {id: 9, name: A, dropLocations: 77}", "Requested location with id: '77' not found."},
        {"A: !GeneralConfig {coinItemId: 1, gemItemId: 2, mapLocationId: 1}", "only one GeneralConfig"},
    };
    for (const auto& [records, error] : cases) {
        Restart();
        // The same file name each time, so one case's fault replaces the previous one and exactly
        // one error is expected.
        Content.Write("records/faulty.yaml", records);
        Wake();
        EXPECT_FALSE(Load());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

TEST_F(PreloadTest, AMissingGeneralConfigIsNamedInFull) {
    // Needs no Load: waking a scene without the config already reports the error, with the full
    // type name.
    LoadScene("- {name: Rules, SignalsManager: {}, SessionsCollection: {}, ConfigsCollection: {}, PreloadSystem: {}}");

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Required config not found: Vesperlock.General.Config.GeneralConfig")));
}

} // namespace

} // namespace Vesperlock::Tests
