#pragma once

#include "Engine/Core/Component.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "Match3/Signals/Match3Signals.h"

#include <vector>

namespace Vesperlock::Tests {

/// Stands for the board's views: it keeps their side of the contract with the rules, each animation lasting a few
/// frames. Objects move, land and come to rest; breaks, absorbs and charges end by destroying or changing the record;
/// bombs, stripes, multicolors and megas reach what the views' effects reach, holding the game's lock meanwhile.
class BoardViews final : public Engine::Component {
public:
    static constexpr int MoveFrames = 2;
    static constexpr int EffectFrames = 3;

    /// Whether any animation is still running.
    bool IsBusy() const { return !_animations.empty(); }

private:
    enum class Kind { Move, Landing, Bounce, Punch, Break, Absorb, Charge, Unchain };

    struct Animation {
        Match3::Match3ObjectData* Object;
        Kind What;
        int FramesLeft;
        Match3::Match3ChargeObjectSignal Charge{};
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnLocationReady();
    void OnObjectGenerated(const Match3::Match3ObjectGeneratedSignal& signal);
    void OnBreakObject(const Match3::Match3BreakObjectSignal& signal);
    void OnChargeObject(const Match3::Match3ChargeObjectSignal& signal);
    void Bind(Match3::Match3ObjectData* object);
    void Start(Match3::Match3ObjectData* object, Kind what, int frames, Match3::Match3ChargeObjectSignal charge = {});
    void Finish(const Animation& animation);
    void Break(Match3::Match3ObjectData* object);
    void SetOff(Match3::Match3ObjectData* object);
    void Destroy(Match3::Match3ObjectData* object, bool notify);
    void OnForegroundObjectDestroyed(Vector2Int cell);

    std::vector<Animation> _animations;
    int _effects = 0;
    int _activity = 0;
};

} // namespace Vesperlock::Tests
