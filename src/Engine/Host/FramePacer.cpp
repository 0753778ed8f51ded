#include "Engine/Host/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace Vesperlock::Engine {
namespace {

using Duration = std::chrono::duration<double>;

double Now() {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

void FramePacer::Restart() {
    _lastFrame = _due = Now();
}

float FramePacer::AwaitFrame(int framesPerSecond) {
    // Counted from when the last frame was due, so that oversleeping does not add up; a late frame is not made up for.
    _due = std::max(_due + 1.0 / std::max(framesPerSecond, 1), Now());
    std::this_thread::sleep_for(Duration(_due - Now()));
    const double now = Now();
    return static_cast<float>(now - std::exchange(_lastFrame, now));
}

} // namespace Vesperlock::Engine
