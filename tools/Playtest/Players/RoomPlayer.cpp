/*
 * Plays a room to its end by touch: while the collection still names an object in search, it waits
 * a random time, seeks and taps that object, lets the game go idle and asks again. The next object
 * is read afresh each round, so one that comes up only after a find is taken too.
 */
#include "Engine/Core/Error.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "Playtest/Driver.h"
#include "Playtest/Players/Players.h"
#include "Playtest/Players/RoomPerson.h"
#include "Playtest/Seek.h"

#include <fmt/format.h>

namespace Vesperlock::Playtest {
namespace {

using HiddenObjects::HiddenObjectData;
using HiddenObjects::HiddenObjectsCollection;

/// More taps than any room has objects.
constexpr int MostFinds = 100;
/// How long a player looks before spotting the next object, in seconds.
constexpr float QuickestLook = 0.5f;
constexpr float SlowestLook = 2;

bool IsRunning() {
    return HiddenObjectsCollection::HasInstance();
}

std::string Play(Driver& game) {
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    int found = 0;
    while (const HiddenObjectData* next = HiddenObjectsCollection::Instance().GetFirstSearchingHiddenObject()) {
        // The count rises before the test, so 100 finds pass and an object still in search on the
        // 101st round throws instead of looping forever.
        if (++found > MostFinds) {
            throw Engine::Error("{} stays listed however often it is tapped", next->Name());
        }
        game.Wait(game.Random().Range(QuickestLook, SlowestLook));
        Seek(game, *next);
        game.Idle();
    }
    return fmt::format("took {} objects in {}", found, location.AssetName());
}

} // namespace

const Player RoomPlayer{.IsRunning = IsRunning, .Play = Play, .PlayAsPerson = PlayRoomAsPerson};

} // namespace Vesperlock::Playtest
