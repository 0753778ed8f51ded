#pragma once

#include "Engine/Content/Schema.h"
#include "General/Presenters/Presenter.h"
#include "Match3/Data/Match3ObjectData.h"

namespace Vesperlock::Engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace Vesperlock::Engine

namespace Vesperlock::Match3::inline Presenters {

class Match3ObjectPresenter;

inline namespace Modifications {

template <class T = void>
class Match3ModificationPresenter;

/// Draws one kind of modification of the object it belongs to, and plays that kind's break.
template <>
class Match3ModificationPresenter<void> : public Presenter<> {
public:
    virtual void Activate() {}
    /// Back to the neutral state, hidden until drawn.
    virtual void Reset() {}
    virtual void Break() = 0;
    /// True when the picture hides everything below it.
    virtual bool Render() = 0;
    virtual bool IsRepresentModification(const Match3Modification* modification) const = 0;

protected:
    Match3ObjectPresenter& ObjectPresenter() const;
    /// The record of the owning view; null once the pool has taken the view back.
    Match3ObjectData* Record() const;
    /// Sends a break to the unlocked foreground object at the cell; an empty or busy cell is left alone.
    static void BreakObject(Vector2Int gridPosition);
    /// The renderer off, opaque white, at its place, unscaled and unturned.
    static void ResetRenderer(Engine::SpriteRenderer& renderer);
};

/// The presenter of the modifications that are a `T`, or of a kind derived from it.
template <class T>
class Match3ModificationPresenter : public Match3ModificationPresenter<> {
public:
    bool IsRepresentModification(const Match3Modification* modification) const override {
        return modification != nullptr && modification->Is<T>();
    }

protected:
    /// The owning record's active modification is a `T`.
    bool IsActiveModification() const {
        const Match3ObjectData* record = Record();
        return record != nullptr && record->ActiveModification() != nullptr && record->ActiveModification()->Is<T>();
    }
};

/// A kind whose view goes back to its pool one frame after its particle effect has ended.
template <class T>
class Match3EffectModificationPresenter : public Match3ModificationPresenter<T> {
public:
    static void Describe(Engine::Schema<Match3EffectModificationPresenter>& schema) {
        schema.Field("effect", &Match3EffectModificationPresenter::_effect);
    }

    void Reset() override { _state = StateIdle; }

protected:
    Engine::ParticleSystem& Effect() const { return *_effect; }
    /// The record is destroyed; the view waits for the effect.
    void AwaitEffect() { _state = StateAwaitEffect; }

private:
    static constexpr int StateIdle = 0;
    static constexpr int StateAwaitEffect = 1;
    static constexpr int StateComplete = 2;

    void OnLateUpdate() override;

    Engine::Handle<Engine::ParticleSystem> _effect;
    int _state = StateIdle;
};

} // namespace Modifications
} // namespace Vesperlock::Match3::inline Presenters
