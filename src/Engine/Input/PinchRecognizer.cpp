/*
 * Reports the change of distance between two fingers as ratios, one per step, and turns the wheel
 * into a complete gesture of the same form. Starts admits exactly two fingers, which Span relies
 * on.
 */
#include "Engine/Input/PinchRecognizer.h"

#include "Engine/Input/DistanceUnit.h"

#include <algorithm>
#include <cmath>

namespace Vesperlock::Engine {
namespace {

constexpr float RatioPerWheelStep = 1.2f;

/// Never zero, since ratios are taken of it.
float Span(std::span<const Touch> fingers) {
    return std::max(glm::distance(fingers[0].Position, fingers[1].Position), 1.0f);
}

} // namespace

void PinchRecognizer::OnStart(Fingers fingers) {
    _span = Span(fingers);
    _scaleMultiplier = 1;
}

void PinchRecognizer::OnTrack(Fingers fingers) {
    const float span = Span(fingers);
    // _span stays at its starting value until this threshold is met, so the first step covers the
    // whole way: from 100 to 130 pixels it gives 1.3.
    if (!_isPinching && std::abs(span - _span) >= MinDistance * DistanceUnit()) {
        _isPinching = true;
        Claim();
        Report(GestureState::Began);
    }
    if (_isPinching && span != _span) {
        // Moves _span on, so the next ratio counts from here.
        Execute(span / std::exchange(_span, span));
    }
}

void PinchRecognizer::OnStop(bool /*lifted*/) {
    if (std::exchange(_isPinching, false)) {
        Report(GestureState::Ended);
    }
}

void PinchRecognizer::OnWheel(const WheelTurn& turn) {
    SetPoints(turn.Position);
    Report(GestureState::Began);
    // With a ZoomSpeed of 1, two steps give 1.44 and one step back about 0.83.
    Execute(std::pow(RatioPerWheelStep, turn.Steps));
    Report(GestureState::Ended);
}

void PinchRecognizer::Execute(float ratio) {
    _scaleMultiplier = std::pow(ratio, ZoomSpeed);
    Report(GestureState::Executing);
}

} // namespace Vesperlock::Engine
