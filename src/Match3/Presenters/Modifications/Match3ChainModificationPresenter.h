#pragma once

#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Modifications/Match3ModificationPresenter.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {

/// Holds its gem in place. A break only takes the chain off: the padlock springs away, the chain drops, and the
/// freed gem is searched for matches.
class Match3ChainModificationPresenter final : public Match3ModificationPresenter<Match3ChainModification> {
public:
    static void Describe(Engine::Schema<Match3ChainModificationPresenter>& schema);

    void Reset() override;
    void Break() override;
    bool Render() override;

private:
    Engine::Handle<Engine::SpriteRenderer> _renderer;
    Engine::Handle<Engine::SpriteRenderer> _lockRenderer;
    int _breakAudioRecordId = 0;
};

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
