#pragma once

#include "General/Signals/ISignal.h"

namespace Vesperlock::inline General::inline Signals {

struct BuildingStateChangedSignal : ISignal {
    int BuildingId = 0;
};

/// Also drops the queued instructions, returns pooled objects and idles the boosters.
struct ChangeLocationSignal : ISignal {
    int LocationId = 0;
};

/// Sent once per run: loaded data may be used from here on.
struct GameLoadedSignal : ISignal {};

/// The application goes to the background or quits.
struct GameStoppedSignal : ISignal {};

struct PlayerLevelChanged : ISignal {
    int Level = 0;
};

/// 5 when the player rates, 0 when the prompt is closed, 1 when rating is refused.
struct PlayerRatedSignal : ISignal {
    int Result = 0;
};

/// Every send sets exactly one flag.
struct ProfileModifiedSignal : ISignal {
    bool AvatarChanged = false;
    bool WearChanged = false;
    bool SoundChanged = false;
    bool MusicChanged = false;
    bool LanguageChanged = false;
};

/// The state or the news flag changed. It comes before the quest's row is written.
struct QuestStateChangedSignal : ISignal {
    int QuestId = 0;
};

struct UseBoosterSignal : ISignal {
    int BoosterId = 0;
};

} // namespace Vesperlock::inline General::inline Signals
