#pragma once

#include <string>

namespace Vesperlock::Playtest {

class Driver;

/// Wins one kind of location by touches alone, reading the game's state only to decide where to touch.
struct Player {
    /// True while a location of this kind is running.
    bool (*IsRunning)();
    /// Plays the running location until it is won, and says in a line what it took; throws when it cannot.
    std::string (*Play)(Driver& game);
    /// The same as a person would play it, knowing only what the screen shows; it may lose.
    std::string (*PlayAsPerson)(Driver& game);
};

extern const Player RoomPlayer;
extern const Player LinksPlayer;
extern const Player FightPlayer;
extern const Player GemMillPlayer;

/// True while a tutorial shows where to touch: its shade or bubble, or boxes that alone take touches.
bool IsTutorialGuiding();

/// The player for the location that is running, if it is one that can be played.
const Player* RunningPlayer();

} // namespace Vesperlock::Playtest
