#include "Playtest/Players/Players.h"

#include <array>

namespace Vesperlock::Playtest {

const Player* RunningPlayer() {
    for (const Player* player : std::array{&RoomPlayer, &GemMillPlayer, &LinksPlayer, &FightPlayer}) {
        if (player->IsRunning()) {
            return player;
        }
    }
    return nullptr;
}

} // namespace Vesperlock::Playtest
