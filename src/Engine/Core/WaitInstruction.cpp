/*
 * Counts a wait down by one frame's length per ask.
 */
#include "Engine/Core/WaitInstruction.h"

#include "Engine/Core/Time.h"

namespace Vesperlock::Engine {

bool Seconds::IsWaiting() {
    _duration -= Time::Delta();
    return _duration > 0;
}

} // namespace Vesperlock::Engine
