/*
 * Polls the players for one whose location is running, and reads tutorial guidance from the
 * session.
 */
#include "Playtest/Players/Players.h"

#include "General/Data/GameSessionData.h"

#include <array>

namespace Vesperlock::Playtest {

bool IsTutorialGuiding() {
    const GameSessionData& session = GameSessionData::Current();
    return session.HasActiveTutorial || !session.InputRestrictionColliders().empty();
}

const Player* RunningPlayer() {
    // The first match wins, so a new player is found only once listed here.
    for (const Player* player : std::array{&RoomPlayer, &GemMillPlayer, &LinksPlayer, &FightPlayer}) {
        if (player->IsRunning()) {
            return player;
        }
    }
    return nullptr;
}

} // namespace Vesperlock::Playtest
