/*
 * Shows and changes the state of the game directly, without touches. One command prints the active
 * location, what holds the game up, the items and the quests; another changes an item's count; the
 * third enters a location by the game's own signal. They differ in what they wait for: printing
 * waits for nothing, so it also works while the game is stuck, giving waits for loading to end,
 * and entering waits for idle both before and after.
 */
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "Playtest/Commands.h"
#include "Playtest/Driver.h"
#include "Playtest/GameWatch.h"
#include "Playtest/Records.h"

#include <array>

namespace Vesperlock::Playtest {
namespace {

// Indexed by the value of QuestState, so the order has to follow that enum. A state past the last
// name makes at() throw.
constexpr std::array QuestStateNames{"Idle", "Intro", "Active", "Accepted", "Completed", "Closed"};

std::string Describe(const BaseData& record) {
    return fmt::format("{} ({})", record.AssetName(), record.Id());
}

// Each name brings its own leading space, so the result can follow "holds:" directly. A locked
// game in a tutorial gives "holds: lock tutorial".
std::string Holds(const Driver& game) {
    const auto& session = GameSessionData::Current();
    const std::pair<bool, std::string_view> holds[] = {
        {game.Watch().IsLoading(), " loading"},
        {session.Paused(), " pause"},
        {session.Locked(), " lock"},
        {session.BlockAnyInput(), " input"},
        {!session.InputRestrictionColliders().empty(), " restriction"},
        {session.HasActiveTutorial, " tutorial"},
    };
    std::string held;
    for (const auto& [isHeld, name] : holds) {
        held += isHeld ? name : "";
    }
    return held.empty() ? " none" : held;
}

/// Items that the player has none of, and quests that are not available yet, are left out.
void State(Call& call) {
    const LocationData* location = LocationsCollection::Instance().ActiveLocation();
    call.Print("location: " + (location != nullptr ? Describe(*location) : "none"));
    call.Print("holds:" + Holds(call.Game));
    for (const ItemData* item : AllRecords<ItemData>(ItemsCollection::Instance())) {
        if (item->Count() != 0) {
            call.Print(fmt::format("item {}: {}", Describe(*item), item->Count()));
        }
    }
    for (const QuestData* quest : AllRecords<QuestData>(QuestsCollection::Instance())) {
        if (quest->State() != QuestState::Idle) {
            call.Print(
                fmt::format("quest {}: {}", Describe(*quest), QuestStateNames.at(static_cast<size_t>(quest->State()))));
        }
    }
}

// Waits for loading alone; a pause, a lock or a tutorial does not keep the caller waiting.
void AwaitLoading(Driver& game) {
    game.WaitUntil([&] { return !game.Watch().IsLoading(); }, "loading to end");
}

void Give(Call& call) {
    AwaitLoading(call.Game);
    FindRecord<ItemData>(ItemsCollection::Instance(), call.Arguments[0])
        .ChangeCount(ReadInteger(call.Arguments[1]), "Playtest");
    // One step lets the game run with the new count before the next command comes.
    call.Game.Step();
}

/// With a progress, and the ids of a hints mode and an anomaly, the location is entered as its saved state would have
/// it after that many wins.
void Enter(Call& call) {
    call.Game.Idle();
    auto& location = FindRecord<LocationData>(LocationsCollection::Instance(), call.Arguments[0]);
    if (call.Arguments.size() > 1) {
        // The usage text lets through any number of arguments from 1 to 4, but the three optional
        // ones only make sense together. "enter X 3" passes the general check with 2 arguments and
        // is turned down here.
        if (call.Arguments.size() != 4) {
            throw Engine::Error("usage: enter LOCATION [PROGRESS HINTS ANOMALY]");
        }
        location.SetProgress(ReadInteger(call.Arguments[1]));
        location.UpdateLevel();
        location.SetHintsMode(ReadInteger(call.Arguments[2]));
        location.SetAnomaly(ReadInteger(call.Arguments[3]));
    }
    // A fight needs its monster, which its dialog would have named.
    if (MonstersCollection::HasInstance()) {
        // The loop runs to the end, so of several monsters with the same location the last one is
        // taken. When none matches, the session keeps the monster it had.
        for (MonsterData* monster : AllRecords<MonsterData>(MonstersCollection::Instance())) {
            if (monster->LocationId() == location.Id()) {
                MonsterFight::MonsterFightSessionData::Current().Monster = monster;
            }
        }
    }
    // Sent last, so that the location's state and the fight's monster are in place when the change
    // of location begins.
    SignalsManager::Instance().Send(ChangeLocationSignal{.LocationId = location.Id()});
    call.Game.Idle();
}

} // namespace

void AddGameCommands(CommandTable& table) {
    table.push_back({"state", State});
    table.push_back({"give ITEM COUNT", Give});
    table.push_back({"enter LOCATION [PROGRESS] [HINTS] [ANOMALY]", Enter});
}

} // namespace Vesperlock::Playtest
