#pragma once

#include "Engine/Core/Object.h"

namespace Vesperlock::inline General::inline Systems::inline Locations {

/// Gives an attempt one result. Once it is won, failed or left, the bus delivers no further result or time-out, so
/// a finale or a blow that is still under way in the scene cannot book or show another.
class AttemptResultGate final : public Engine::Object {
public:
    /// Stands guard on the bus for as long as it lives.
    void Install();

    void BeginAttempt() { _isOver = false; }
    void EndAttempt() { _isOver = true; }

private:
    bool _isOver = false;
};

} // namespace Vesperlock::inline General::inline Systems::inline Locations
