#include "Engine/Core/Error.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "Playtest/Commands.h"
#include "Playtest/Driver.h"
#include "Playtest/Seek.h"

#include <fmt/format.h>

namespace Vesperlock::Playtest {
namespace {

using HiddenObjects::HiddenObjectData;
using HiddenObjects::HiddenObjectsCollection;

/// More taps than any room has objects.
constexpr int MostFinds = 100;

void Play(Call& call) {
    call.Game.Idle();
    if (!HiddenObjectsCollection::HasInstance()) {
        throw Engine::Error("expected a room to be running; the other locations cannot be played yet");
    }
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    int found = 0;
    while (const HiddenObjectData* next = HiddenObjectsCollection::Instance().GetFirstSearchingHiddenObject()) {
        if (++found > MostFinds) {
            throw Engine::Error("{} stays listed however often it is tapped", next->Name());
        }
        Seek(call.Game, *next);
        call.Game.Idle();
    }
    call.Print(fmt::format("took {} objects in {}", found, location.AssetName()));
}

} // namespace

void AddPlayCommand(CommandTable& table) {
    table.push_back({"play", Play});
}

} // namespace Vesperlock::Playtest
