/*
 * Starts the small game with a second content folder laid over it, sets coins and gems to zero,
 * and gives tests short ways to the session, locations, quests and pending drops. Tests can also
 * register signals to be noted, then take the notes as one list that keeps the order of different
 * signal types.
 */
#pragma once

#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/RulesTest.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/Locations/LocationSignals.h"

namespace Vesperlock::Tests {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The small game, started, with the quests, buildings and drop of tests/General/SmallTown laid over it.
class SmallTownTest : public RulesTest {
protected:
    void Configure(Engine::Environment& environment) override {
        RulesTest::Configure(environment);
        auto& folders = environment.ContentFolders;
        // The base Configure must run first: `front()` is then the folder it inserted, and this
        // one becomes the second entry.
        folders.insert(folders.begin() + 1, folders.front() + "/../SmallTown");
    }

    void SetUp() override {
        RulesTest::SetUp();
        // Has to be in place before Start, which loads the game over this content.
        Content.Write("sounds/silence.ogg", "");
        Start();
        Step();
        // With both counts at zero, tests can expect exact amounts, such as 7 after a grant of 7.
        Item(Coins).SetCount(0, "test");
        Item(Gems).SetCount(0, "test");
        Step();
    }

    static GameSessionData& Session() { return GameSessionData::Current(); }
    static LocationData& Location(int id) { return LocationsCollection::Instance().GetLocationById(id); }
    static QuestData& Quest(int id) { return QuestsCollection::Instance().Require(id); }
    static DropCollection& Pending() { return DropCollection::Instance(); }

    // Returns pointers to the pending records, not copies, so a test can compare them to see
    // whether a record was reused.
    static std::vector<DropData*> PendingRecords() {
        std::vector<DropData*> records;
        Pending().GetDrop(records);
        return records;
    }

    /// Notes each `T` down, among the other noted signals, as a word or as what a function makes of it.
    template <Signal T, class Wording>
    void Note(Wording wording) {
        // The session object owns the subscription, so noting stops when that object ends.
        SignalsManager::Instance().AddListener<T>(&Session(), [this, wording]([[maybe_unused]] const T& signal) {
            // A wording that can be called with the signal gives the text; anything else is the
            // text itself, so `Note<GameLoadedSignal>("loaded")` adds "loaded" for each signal.
            if constexpr (std::invocable<Wording, const T&>) {
                _notes.push_back(wording(signal));
            } else {
                _notes.emplace_back(wording);
            }
        });
    }

    // Empties the list as it returns it, so each call yields only the notes made since the last
    // one.
    std::vector<std::string> TakeNotes() { return std::exchange(_notes, {}); }

private:
    std::vector<std::string> _notes;
};

} // namespace Vesperlock::Tests
