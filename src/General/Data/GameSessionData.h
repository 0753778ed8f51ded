#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "General/Data/HashSet.h"
#include "General/Data/SessionData.h"

namespace Vesperlock::Engine {
class Collider;
}

namespace Vesperlock::inline General::inline Data {

/// The blackboard that the whole game shares.
///
/// Pause, lock and input lock are sets of owner keys: a hold lasts while any key remains, and a key taken twice needs
/// one release. A component passes its `Hash()`, and its holds end when it is destroyed. See also `SessionHold`.
class GameSessionData final : public SessionData {
public:
    GameSessionData();

    static GameSessionData& Current();

    /// The game's clock stands still.
    bool Paused() const { return !_pauseHashes.IsEmpty(); }
    void Pause(int hash) { _pauseHashes.Add(hash); }
    void Resume(int hash) { _pauseHashes.Remove(hash); }

    /// Something must finish before play goes on.
    bool Locked() const { return !_lockHashes.IsEmpty(); }
    void Lock(int hash);
    void Unlock(int hash);

    /// Every touch is swallowed.
    bool BlockAnyInput() const { return !_inputLocksHashes.IsEmpty(); }
    void LockInput(int hash) { _inputLocksHashes.Add(hash); }
    void UnlockInput(int hash) { _inputLocksHashes.Remove(hash); }

    float LoadingProgress() const { return _loadingProgress; }
    void SetLoadingProgress(float progress);

    /// While there are any, a touch passes only where one of them lies under the finger.
    const std::vector<Engine::Handle<Engine::Collider>>& InputRestrictionColliders() const {
        return _inputRestrictionColliders;
    }

    void RegisterInputRestrictionCollider(const Engine::Handle<Engine::Collider>& collider);
    void RemoveInputRestrictionCollider(const Engine::Handle<Engine::Collider>& collider);
    void CleanupInputRestrictionColliders() { _inputRestrictionColliders.clear(); }

    /// Zeroes the counters from `LocationProgress` to `LocationMistakes`.
    void ResetLocationCounters();

    /// Raised after every `Lock` and `Unlock`, whether or not `Locked` changed.
    Engine::CallbackList<> OnLockedStateChanged;
    Engine::CallbackList<> OnLoadingProgressChanged;

    float LocationProgress = 0;
    int BoosterTimeUsages = 0;
    int BoosterBombUsages = 0;
    int BoosterCompassUsages = 0;
    int BoosterLampUsages = 0;
    int BoosterLensUsages = 0;
    int LocationMoves = 0;
    int LocationMistakes = 0;
    int DailyBonusLastClaimTime = 0;
    bool HasActiveTutorial = false;
    bool IsTutorialMaskVisible = false;
    /// Extra travel for the scene camera, x below and y above, in the interface camera's units.
    Vector2 CameraVerticalOffset{};

private:
    void ReleaseHoldsOf(int hash);

    HashSet<int> _pauseHashes;
    HashSet<int> _lockHashes;
    HashSet<int> _inputLocksHashes;
    float _loadingProgress = 0;
    std::vector<Engine::Handle<Engine::Collider>> _inputRestrictionColliders;
};

} // namespace Vesperlock::inline General::inline Data
