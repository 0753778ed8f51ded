/*
 * Times a touch from its landing, gives up once it has travelled too far or lasted too long, and
 * claims it only if it stops by lifting.
 */
#include "Engine/Input/TapRecognizer.h"

#include "Engine/Core/Time.h"

namespace Vesperlock::Engine {

void TapRecognizer::OnStart(Fingers /*fingers*/) {
    _startTime = Time::Elapsed();
    if (ReportsBegan) {
        Report(GestureState::Began);
    }
}

void TapRecognizer::OnTrack(Fingers /*fingers*/) {
    if (Travel() > MaxDistance || Time::Elapsed() - _startTime > MaxSeconds) {
        GiveUp();
    }
}

void TapRecognizer::OnStop(bool lifted) {
    if (lifted) {
        Claim();
        Report(GestureState::Ended);
    }
}

} // namespace Vesperlock::Engine
