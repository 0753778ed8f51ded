/*
 * Adds the script commands that let time pass, shift the wall clock or move the game to and from
 * the background, by handing each on to the driver.
 */
#include "Engine/Core/Error.h"
#include "Playtest/Commands.h"
#include "Playtest/Driver.h"
#include "Playtest/Words.h"

namespace Vesperlock::Playtest {
namespace {

void Wait(Call& call) {
    const double seconds = ReadNumber(call.Arguments[0]);
    if (seconds < 0) {
        throw Engine::Error("only the clock can go backward");
    }
    call.Game.Wait(seconds);
}

void Clock(Call& call) {
    call.Game.MoveClock(ReadNumber(call.Arguments[0]));
    // One frame lets the game act on the shifted clock.
    call.Game.Step();
}

void Foreground(Call& call) {
    call.Game.SetInBackground(false);
    // Resuming runs no frame of its own.
    call.Game.Step();
}

} // namespace

void AddTimeCommands(CommandTable& table) {
    table.push_back({"wait SECONDS", Wait});
    table.push_back({"idle", [](Call& call) { call.Game.Idle(); }});
    table.push_back({"clock SECONDS", Clock});
    table.push_back({"background", [](Call& call) { call.Game.SetInBackground(true); }});
    table.push_back({"foreground", Foreground});
}

} // namespace Vesperlock::Playtest
