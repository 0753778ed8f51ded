/*
 * Runs the game in a window, with StartGame to start it.
 */
#include "App/Modules.h"
#include "Engine/Host/Host.h"

int main() {
    return Vesperlock::Engine::RunInWindow("Vesperlock", Vesperlock::StartGame);
}
