#pragma once

#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Modifications/Match3ModificationPresenter.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {

/// A striped gem: its stripe runs out along the row or the column and breaks all it passes. The game stands still
/// meanwhile. `T` says which way.
template <class T>
class Match3StripeModificationPresenter : public Match3EffectModificationPresenter<T> {
public:
    static void Describe(Engine::Schema<Match3StripeModificationPresenter>& schema);

    void Reset() override;
    void Break() override;
    bool Render() override;

private:
    static constexpr bool IsHorizontal = std::same_as<T, Match3HorizontalModification>;

    /// Scaled along the stripe by `along`, and across it by `across`.
    static Vector3 StripeScale(float along, float across);
    void BreakLine() const;

    /// The gem below, which swells and vanishes as the stripe sets off.
    Engine::Handle<Engine::SpriteRenderer> _gemRenderer;
    Engine::Handle<Engine::SpriteRenderer> _effectRenderer;
    int _breakAudioRecordId = 0;
};

class Match3HorizontalModificationPresenter final
    : public Match3StripeModificationPresenter<Match3HorizontalModification> {
public:
    static void Describe(Engine::Schema<Match3HorizontalModificationPresenter>& schema) {
        schema.Base<Match3StripeModificationPresenter<Match3HorizontalModification>>();
    }
};

class Match3VerticalModificationPresenter final : public Match3StripeModificationPresenter<Match3VerticalModification> {
public:
    static void Describe(Engine::Schema<Match3VerticalModificationPresenter>& schema) {
        schema.Base<Match3StripeModificationPresenter<Match3VerticalModification>>();
    }
};

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
