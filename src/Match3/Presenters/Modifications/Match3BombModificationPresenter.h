#pragma once

#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Modifications/Match3ModificationPresenter.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {

/// Swells, and breaks the three by three cells around it. The game stands still meanwhile.
class Match3BombModificationPresenter final : public Match3EffectModificationPresenter<Match3BombModification> {
public:
    static void Describe(Engine::Schema<Match3BombModificationPresenter>& schema);

    void Reset() override;
    void Break() override;
    bool Render() override;

private:
    void Explode();

    Engine::Handle<Engine::SpriteRenderer> _renderer;
    int _breakAudioRecordId = 0;
};

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
