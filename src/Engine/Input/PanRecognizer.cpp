#include "Engine/Input/PanRecognizer.h"

#include "Engine/Core/Time.h"

namespace Vesperlock::Engine {

void PanRecognizer::OnStart(Fingers /*fingers*/) {
    _delivered = StartPoint();
    _velocity = {};
}

void PanRecognizer::OnTrack(Fingers /*fingers*/) {
    if (!_isPanning && Travel() >= MinDistance) {
        _isPanning = true;
        Claim();
        Report(GestureState::Began);
    }
    // A lift is no standstill: reporting one would take the swing out of every fling.
    const bool hasStep = IsFrameComplete() || FocusPoint() != _delivered;
    if (_isPanning && hasStep && Time::Delta() > 0) {
        _velocity = (FocusPoint() - _delivered) / Time::Delta();
        _delivered = FocusPoint();
        Report(GestureState::Executing);
    }
}

void PanRecognizer::OnStop(bool /*lifted*/) {
    if (std::exchange(_isPanning, false)) {
        Report(GestureState::Ended);
    }
}

} // namespace Vesperlock::Engine
