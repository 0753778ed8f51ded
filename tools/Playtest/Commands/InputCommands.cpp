/*
 * Gives the console the touches, keys and typing of a player, all of them carried out by a Hand
 * made for the one command. Targets turns the words for places into points, and numbers are
 * checked before the hand moves. None of these commands waits for idle itself.
 */
#include "Engine/Core/Error.h"
#include "Engine/Input/Input.h"
#include "Playtest/Commands.h"
#include "Playtest/Hand.h"
#include "Playtest/Targets.h"
#include "Playtest/Words.h"

#include <fmt/format.h>

namespace Vesperlock::Playtest {
namespace {

void Tap(Call& call) {
    Hand(call.Game).Tap(Targets::TouchPoint(call.Arguments[0]));
}

// The two ends are looked up differently: the start has to be a point to touch, as for a tap,
// while the end is only a place.
void Drag(Call& call) {
    Hand(call.Game).Drag(Targets::TouchPoint(call.Arguments[0]), Targets::Place(call.Arguments[1]));
}

void Pinch(Call& call) {
    const double factor = ReadNumber(call.Arguments[0]);
    if (factor < 0.01 || factor > 100) {
        throw Engine::Error("expected a factor from 0.01 to 100");
    }
    Hand(call.Game).Pinch(static_cast<float>(factor));
}

void Back(Call& call) {
    Hand(call.Game).PressBack();
}

void Type(Call& call) {
    // Typing needs a text field with the focus, so a field has to be tapped first; otherwise the
    // text would go nowhere.
    if (!Engine::Input::Current().IsTextWanted()) {
        throw Engine::Error("no text field has the focus");
    }
    // The line was split into words, which are joined again here with one space between them.
    Hand(call.Game).Type(fmt::to_string(fmt::join(call.Arguments, " ")));
}

void Erase(Call& call) {
    if (!Engine::Input::Current().IsTextWanted()) {
        throw Engine::Error("no text field has the focus");
    }
    // Without a count one character is erased; zero or less is an error.
    const int count = call.Arguments.empty() ? 1 : ReadInteger(call.Arguments[0]);
    if (count < 1) {
        throw Engine::Error("expected a count of at least 1");
    }
    Hand(call.Game).Erase(count);
}

} // namespace

void AddInputCommands(CommandTable& table) {
    table.push_back({"tap TARGET", Tap});
    table.push_back({"drag TARGET TARGET", Drag});
    table.push_back({"pinch FACTOR", Pinch});
    table.push_back({"back", Back});
    table.push_back({"type TEXT...", Type});
    table.push_back({"erase [COUNT]", Erase});
}

} // namespace Vesperlock::Playtest
