/*
 * Enters the shipped locations one after another, apart from the map, and checks that entering
 * alone records the guaranteed reward and starts background music. The locations share one running
 * game and its collections, so before each entry the old drop is deleted, the fitting monster is
 * chosen and a fresh sound log is opened. The fight scenes get an extra object that reports them
 * ready.
 */
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Host/ShippedContent.h"
#include "General/Config/GeneralConfig.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/AudioRecordsCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/MonsterData.h"
#include "General/Data/Reward/RewardData.h"
#include "General/RulesTest.h"
#include "General/Signals/SoundSignals.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "Play/PlayTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Vesperlock::Tests {
namespace {

/// What every shipped location's scene owes its visit, whatever game it holds.
class LocationScenesTest : public PlayTest {
protected:
    void SetUp() override {
        // The fights' cards are not drawn yet: a stand-in reports them ready, as their view will.
        for (const char* fight : {"scenes/fights/gloom-moth.yaml", "scenes/fights/bramble-troll.yaml"}) {
            // The shipped scene is read as it stands and only extended, so the rest of the fight
            // is still what the game ships.
            std::ostringstream scene;
            scene << std::ifstream(Engine::ShippedContentFolders().front() + "/" + fight).rdbuf();
            // The scene is a YAML list, so one more item at the end adds an object beside the
            // shipped ones. This has to be written before Game() starts on the content.
            Content.Write(fight, scene.str() + "- {name: Views, ReadyLocation: {}}\n");
        }
        Game();
        Engine::TypeRegistry::Current().Add<ReadyLocation>();
    }

    /// The fight dialog names the monster before it enters the fight.
    static void ChooseMonster(const LocationData& location) {
        std::vector<MonsterData*> monsters;
        MonstersCollection::Instance().GetElements(monsters);
        // The monster is found by the location it belongs to. A location without one gets null,
        // which also clears the monster of the fight before it.
        const auto monster = std::ranges::find(monsters, location.Id(), &MonsterData::LocationId);
        MonsterFight::MonsterFightSessionData::Current().Monster = monster != monsters.end() ? *monster : nullptr;
    }
};

TEST_F(LocationScenesTest, EachLocationDrawsItsRewardAndPlaysMusicOfItsOwn) {
    Run("idle");
    std::vector<LocationData*> locations;
    LocationsCollection::Instance().GetLocations(locations);
    // The map is where visits start and end, and has neither a reward nor a visit of its own to
    // check.
    std::erase_if(locations, [](const LocationData* location) {
        return location->Id() == GeneralConfig::Current().MapLocationId();
    });
    // An empty list would let the loop below pass without checking a location.
    ASSERT_FALSE(locations.empty());
    for (const LocationData* location : locations) {
        SCOPED_TRACE(location->Name());
        // The log is made anew in each round and before the entry, so it catches music that starts
        // while the location loads and holds none from the round before.
        const SignalLog<PlaySoundSignal> sounds;
        // Records left by the former location could otherwise pass for this one's reward.
        DropCollection::Instance().DeleteAll();
        ChooseMonster(*location);
        Run(fmt::format("enter {}", location->Id()));
        ASSERT_EQ(LocationsCollection::Instance().ActiveLocation(), location);

        std::vector<DropData*> drop;
        DropCollection::Instance().GetDrop(drop);
        for (const RewardData* reward : location->Reward()) {
            // Type, item and count must agree in one record: an ordinary drop of the same item and
            // count isn't enough.
            EXPECT_TRUE(std::ranges::any_of(drop,
                                            [&](const DropData* record) {
                                                return dynamic_cast<const GuaranteeDropData*>(record) != nullptr &&
                                                       record->ItemId == reward->ItemId() &&
                                                       record->Count == reward->Count();
                                            }))
                << "no guaranteed drop of item " << reward->ItemId();
        }
        EXPECT_TRUE(std::ranges::any_of(sounds.All, [](const PlaySoundSignal& sound) {
            // A sound may name a record that doesn't exist, so null is ruled out before the record
            // is asked whether it is background music.
            const AudioRecordData* record = AudioRecordsCollection::Instance().GetRecordById(sound.AudioRecordId);
            return record != nullptr && record->Background();
        })) << "no music";
    }
}

} // namespace
} // namespace Vesperlock::Tests
