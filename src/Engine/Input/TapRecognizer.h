#pragma once

#include "Engine/Input/GestureRecognizer.h"

namespace Vesperlock::Engine {

/// One finger down and up again, soon and near. Ends on the lift; a touch that is no tap never ends.
class TapRecognizer final : public GestureRecognizer {
public:
    float MaxSeconds = 0.4f;
    float MaxDistance = 0.3f;
    /// Whether it reports `Began` as the finger lands.
    bool ReportsBegan = false;

private:
    void OnStart(Fingers fingers) override;
    void OnTrack(Fingers fingers) override;
    void OnStop(bool lifted) override;

    double _startTime = 0;
};

} // namespace Vesperlock::Engine
