/*
 * Hands out the one screen that belongs to the current run.
 */
#include "Engine/Render/Screen.h"

#include "Engine/Core/RunState.h"

namespace Vesperlock::Engine {

Screen& Screen::Current() {
    return RunState<Screen>();
}

} // namespace Vesperlock::Engine
