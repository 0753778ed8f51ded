#pragma once

#include "General/Data/HashSet.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Modifications/Match3ModificationPresenter.h"

#include <vector>

namespace Vesperlock::Match3::inline Presenters::inline Modifications {

/// Spins up, sends a charge to each gem it takes, one a frame, waits until all have arrived, then breaks them one a
/// frame. The game stands still until the last break has been sent and the spinner has gone.
template <class T>
class Match3ChargingModificationPresenter : public Match3ModificationPresenter<T> {
public:
    static void Describe(Engine::Schema<Match3ChargingModificationPresenter>& schema);

    void Reset() override;
    void Break() override;
    bool Render() override;

protected:
    /// Fills the stack with the gems to take; may set the special that each charge brings.
    virtual void CollectTargets(Match3ObjectData& record) = 0;
    virtual float SpinScale() const = 0;

    std::vector<Match3ObjectData*> _objectsStack;
    const Match3Modification* _extraModification = nullptr;

private:
    static constexpr int StateIdle = 0;
    static constexpr int StateCharge = 1;
    static constexpr int StateAwaitCharging = 2;
    static constexpr int StateCharged = 3;
    static constexpr int StateBreak = 4;
    static constexpr int StateComplete = 5;

    void OnLateUpdate() override;
    void Charge();
    void AwaitCharging();
    void Complete();

    Engine::Handle<Engine::SpriteRenderer> _bodyRenderer;
    const Engine::Sprite* _twirlSprite = nullptr;
    Engine::Handle<Engine::ParticleSystem> _effect;
    int _multicolorPowerUpAudioRecordId = 0;
    int _multicolorFireworksAudioRecordId = 0;
    HashSet<Match3ObjectData*> _objects;
    int _state = StateIdle;
};

/// Takes every gem of its partner's colour, each charged with the partner's special if it had one.
class Match3MulticolorModificationPresenter final
    : public Match3ChargingModificationPresenter<Match3MulticolorModification> {
public:
    static void Describe(Engine::Schema<Match3MulticolorModificationPresenter>& schema) {
        schema.Base<Match3ChargingModificationPresenter<Match3MulticolorModification>>();
    }

private:
    void CollectTargets(Match3ObjectData& record) override;
    float SpinScale() const override { return 2; }
};

/// What two swapped multicolors become: it takes every gem on the board.
class Match3MegaModificationPresenter final : public Match3ChargingModificationPresenter<Match3MegaModification> {
public:
    static void Describe(Engine::Schema<Match3MegaModificationPresenter>& schema) {
        schema.Base<Match3ChargingModificationPresenter<Match3MegaModification>>();
    }

private:
    void CollectTargets(Match3ObjectData& record) override;
    float SpinScale() const override { return 2.5F; }
};

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
