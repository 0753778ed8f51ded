#pragma once

#include "Engine/Core/Math.h"
#include "General/Signals/ISignal.h"

namespace Vesperlock::inline General::inline Signals {

struct HideActorSignal : ISignal {
    int ActorId = 0;
};

struct HighlightCollectionsButtonSignal : ISignal {};

struct HighlightMonsterSignal : ISignal {
    int MonsterId = 0;
    float Duration = 0;
};

/// With `ToPosition` the camera glides to `Position`; without, it drifts with `Velocity`.
struct MoveSceneCameraSignal : ISignal {
    Vector2 Velocity{};
    Vector2 Position{};
    bool ToPosition = false;
};

struct RepairBuildingSignal : ISignal {
    int BuildingId = 0;
};

struct ShowActorSignal : ISignal {
    int ActorId = 0;
};

struct ZoomOutSceneSignal : ISignal {};

} // namespace Vesperlock::inline General::inline Signals
