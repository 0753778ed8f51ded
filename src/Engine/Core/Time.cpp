/*
 * Reads frame times from the clock of the current application, which has to exist by then; the
 * wall time comes from the environment's clock if one is set, else from the system's.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Application.h"

#include <chrono>

namespace Vesperlock::Engine::Time {

float Delta() {
    return Application::Current().Clock().Delta;
}

double Elapsed() {
    return Application::Current().Clock().Elapsed;
}

uint64_t Frame() {
    return Application::Current().Clock().Frame;
}

UnixTime UtcNow() {
    if (const auto& clock = Application::Current().Environment().UtcClock) {
        return clock();
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace Vesperlock::Engine::Time
