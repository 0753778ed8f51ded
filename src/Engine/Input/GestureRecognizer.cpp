/*
 * Holds the bookkeeping that recognizers share: whether they are watching, and their start and
 * focus points. Gestures drives it through Start, Track and Stop, and the derived class decides in
 * the virtual hooks when to Claim and Report.
 */
#include "Engine/Input/GestureRecognizer.h"

#include "Engine/Core/Guard.h"
#include "Engine/Input/DistanceUnit.h"
#include "Engine/Input/Gestures.h"

namespace Vesperlock::Engine {
namespace {

// Needs at least one finger, since it divides by their number.
Vector2 Middle(std::span<const Touch> fingers) {
    Vector2 sum(0);
    for (const Touch& finger : fingers) {
        sum += finger.Position;
    }
    return sum / static_cast<float>(fingers.size());
}

} // namespace

void GestureRecognizer::AllowSimultaneous(GestureRecognizer& other) {
    // Entered on both sides because StopRivalsOf looks only at the winner's list, and either may
    // win.
    _companions.emplace_back(&other);
    other._companions.emplace_back(this);
}

void GestureRecognizer::Report(GestureState state) {
    Guard(this, [&] { OnStateChanged.Raise(state); });
}

void GestureRecognizer::Claim() {
    Gestures::Current().StopRivalsOf(*this);
}

float GestureRecognizer::Travel() const {
    return glm::distance(_startPoint, _focusPoint) / DistanceUnit();
}

void GestureRecognizer::Start(Fingers fingers) {
    if (Starts(fingers)) {
        _isWatching = true;
        SetPoints(Middle(fingers));
        OnStart(fingers);
    }
}

void GestureRecognizer::Track(Fingers fingers, bool isFrameComplete) {
    if (_isWatching) {
        // The focus point is updated first, so that OnTrack can rely on Travel.
        _focusPoint = Middle(fingers);
        _isFrameComplete = isFrameComplete;
        OnTrack(fingers);
    }
}

void GestureRecognizer::Stop(bool lifted) {
    // The flag falls before OnStop runs, so a nested or repeated Stop does nothing.
    if (std::exchange(_isWatching, false)) {
        OnStop(lifted);
    }
}

} // namespace Vesperlock::Engine
