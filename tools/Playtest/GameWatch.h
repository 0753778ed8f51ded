#pragma once

#include "Engine/Core/Object.h"

#include <string_view>

namespace Vesperlock::Playtest {

/// Follows the running game from its start-up scene on, and tells what keeps the player waiting.
class GameWatch final : public Engine::Object {
public:
    GameWatch();

    /// At the start, and from a change of location until play there begins.
    bool IsLoading() const { return _isStarting || _isSwitching; }
    /// Why no touch is accepted now; empty when one is.
    std::string_view InputObstacle() const;
    /// The same, or else that something holds the lock.
    std::string_view Business() const;

private:
    bool _isStarting;
    bool _isSwitching = false;
};

} // namespace Vesperlock::Playtest
