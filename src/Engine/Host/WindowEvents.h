#pragma once

union SDL_Event;

namespace Vesperlock::Engine {

class WindowLayout;

/// Passes an event of the window on to the running application: fingers, the mouse as one more finger, the wheel,
/// keys and text, and going to the background, coming back and quitting.
void Deliver(const SDL_Event& event, const WindowLayout& layout);

} // namespace Vesperlock::Engine
