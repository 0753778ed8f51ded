/*
 * Waits until the game is calm, looks up the player that fits what is running, and prints the
 * report of the playthrough that its function returns.
 */
#include "Engine/Core/Error.h"
#include "Playtest/Commands.h"
#include "Playtest/Driver.h"
#include "Playtest/Players/Players.h"

#include <fmt/format.h>

namespace Vesperlock::Playtest {
namespace {

void Play(Call& call) {
    // A location still loading could be missed by the lookup below, so the wait comes first.
    call.Game.Idle();
    const Player* player = RunningPlayer();
    if (player == nullptr) {
        throw Engine::Error("expected a location to be running, found none that can be played");
    }
    const bool asPerson = !call.Arguments.empty() && call.Arguments[0] == "person";
    if (!call.Arguments.empty() && !asPerson) {
        throw Engine::Error("expected `play` or `play person`, found `play {}`", call.Arguments[0]);
    }
    // Both members take the driver, so the word only picks which one is called.
    call.Print((asPerson ? player->PlayAsPerson : player->Play)(call.Game));
}

} // namespace

void AddPlayCommand(CommandTable& table) {
    table.push_back({"play [person]", Play});
}

} // namespace Vesperlock::Playtest
