#pragma once

#include "Engine/Core/Environment.h"
#include "Engine/Core/Math.h"

/// What the host asks of the machine it runs on.
namespace Vesperlock::Engine::Platform {

/// The shipped content, the user's data folder for a game of that name, the user's language and a fresh seed.
Environment UserEnvironment(const std::string& title);

/// What panels and docks leave of the main display, in the desktop's units.
Vector2Int DesktopSize();

void OpenInBrowser(const std::string& url);

/// Tells the player why the game ends: on standard error, and in a box when nobody is likely to read that.
void ReportFailure(const std::string& title, const std::string& message);

} // namespace Vesperlock::Engine::Platform
