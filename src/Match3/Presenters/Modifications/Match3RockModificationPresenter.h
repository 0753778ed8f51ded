#pragma once

#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Modifications/Match3ModificationPresenter.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {

/// A blocker that breaks when an object on one of its four sides is destroyed, or when a blast reaches it.
class Match3RockModificationPresenter final : public Match3EffectModificationPresenter<Match3RockModification> {
public:
    static void Describe(Engine::Schema<Match3RockModificationPresenter>& schema);

    void Reset() override;
    void Break() override;
    bool Render() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGemBreaked(Vector2Int gridPosition);

    Engine::Handle<Engine::SpriteRenderer> _renderer;
    int _breakAudioRecordId = 0;
};

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
