#pragma once

namespace Vesperlock::Engine {

/// Keeps frames to a rate by sleeping between them.
class FramePacer {
public:
    FramePacer() { Restart(); }

    /// Forgets the time that has passed, as after a sleep.
    void Restart();
    /// Waits until the next frame is due, and returns the seconds since the last one.
    float AwaitFrame(int framesPerSecond);

private:
    double _lastFrame = 0;
    double _due = 0;
};

} // namespace Vesperlock::Engine
