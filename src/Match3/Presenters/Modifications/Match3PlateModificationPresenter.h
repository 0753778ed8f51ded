#pragma once

#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Modifications/Match3ModificationPresenter.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {

/// Lies under a cell, and breaks when the object on that cell is destroyed.
class Match3PlateModificationPresenter final : public Match3ModificationPresenter<Match3PlateModification> {
public:
    static void Describe(Engine::Schema<Match3PlateModificationPresenter>& schema);

    void Reset() override;
    void Break() override;
    bool Render() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGemBreaked(Vector2Int gridPosition);

    Engine::Handle<Engine::SpriteRenderer> _renderer;
};

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
