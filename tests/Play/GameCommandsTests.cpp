/*
 * Checks the give, enter and state commands against a tiny set of records instead of the shipped
 * content. The fixture writes the records and scenes before it starts the game, and the tests
 * compare the printed state or the error thrown.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "Play/PlayTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::HasSubstr;

// Reports the location as ready on its first frame. Only the attic holds one, so entering the pit
// never completes.
class ReadyLocation final : public Engine::Component {
    void OnFirstFrame() override { SignalsManager::Instance().Send(LocationReadySignal{}); }
};

/// The rules alone, with two items and two locations, of which one never gets ready.
class GameCommandsTest : public PlayTest {
protected:
    void SetUp() override {
        Content.Write("scenes/startup.yaml", R"(
- {name: Managers, SignalsManager: {}, SqlManager: {}, DatabaseManager: {sqlManager: .}}
- {name: Registries, SessionsCollection: {}, ConfigsCollection: {}, ItemsCollection: {}, LocationsCollection: {},
   QuestsCollection: {}}
- {name: Systems, ItemImportSystem: {}, LocationImportSystem: {}, LocationSwitchSystem: {}}
- name: Preload
  PreloadSystem: {configs: [!GeneralConfig {assetsLabels: tiny, coinItemId: 1, gemItemId: 2, mapLocationId: 1}]}
)");
        Content.Write("tiny/records.yaml", R"(
Coins: !SystemItemData {id: 1, name: Item.Coins, initialCount: 100}
Gems: !SystemItemData {id: 2, name: Item.Gems}
Attic: !LocationData {id: 1, name: Location.Attic, sceneReference: attic}
Pit: !LocationData {id: 2, name: Location.Pit, sceneReference: pit}
)");
        Content.Write("scenes/attic.yaml", "- {name: Attic, ReadyLocation: {}}");
        Content.Write("scenes/pit.yaml", "- {name: Pit}");
        Game();
        // Must be registered before a test enters the attic, whose scene names this type.
        Engine::TypeRegistry::Current().Add<ReadyLocation>();
    }
};

// An item may be given by record key, id or name. Gems start from nothing and reach 3 + 1 = 4;
// Coins drop from 100 to 0 and vanish from the list. The restart keeps the items but not the
// location.
TEST_F(GameCommandsTest, ShortCutsSetASceneUpAndTheSaveOutlastsARestart) {
    EXPECT_EQ(Run("give Gems 3\n give 1 -100\n give Item.Gems 1\n enter Attic\n state"),
              "location: Attic (1)\nholds: none\nitem Gems (2): 4\n");
    Game().Restart();
    EXPECT_EQ(Run("idle\n state"), "location: none\nholds: none\nitem Gems (2): 4\n");
    EXPECT_THAT([&] { Run("give Gold 1"); }, testing::ThrowsMessage<Engine::Error>(HasSubstr("Coins Gems")));
}

TEST_F(GameCommandsTest, ALocationThatNeverLoadsFailsTheRun) {
    EXPECT_THAT([&] { Run("enter Pit"); }, testing::ThrowsMessage<Engine::Error>(HasSubstr("it is loading")));
}

} // namespace
} // namespace Vesperlock::Tests
