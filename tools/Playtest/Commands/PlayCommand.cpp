#include "Engine/Core/Error.h"
#include "Playtest/Commands.h"
#include "Playtest/Driver.h"
#include "Playtest/Players/Players.h"

namespace Vesperlock::Playtest {
namespace {

void Play(Call& call) {
    call.Game.Idle();
    for (const Player* player : {&RoomPlayer, &GemMillPlayer}) {
        if (player->IsRunning()) {
            call.Print(player->Play(call.Game));
            return;
        }
    }
    throw Engine::Error("expected a location to be running, found none that can be played");
}

} // namespace

void AddPlayCommand(CommandTable& table) {
    table.push_back({"play", Play});
}

} // namespace Vesperlock::Playtest
