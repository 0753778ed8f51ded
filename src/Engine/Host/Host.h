#pragma once

#include <functional>
#include <string>

namespace Vesperlock::Engine {

/// Runs a game in a window until the player closes it. `start` loads its first scene into the new application.
/// Returns the program's exit code; whatever made the run fail has been reported by then.
int RunInWindow(const std::string& title, const std::function<void()>& start);

} // namespace Vesperlock::Engine
