/*
 * Plays the break of special objects and spreads it to other cells. Break is shared: it locks the
 * session and the record, runs the grow and fade animation, asks the subclass through
 * GetReachedCells which cells are hit, and sends a break signal for each of them. A subclass with
 * a positive Power also sends a shock signal that shakes nearby objects. The special itself is
 * destroyed and its view returned to the pool last, because the earlier steps still read its
 * record.
 */
#include "Match3/Presenters/Match3BlastModificationPresenters.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Data/Modifications/Match3Modifications.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Presenters {
namespace {

constexpr float GrowDuration = 0.4F;
constexpr float FadeDuration = 0.1F;
constexpr float GrownScale = 2;
constexpr int BombPower = 14;
constexpr int StripePower = 8;

// A null colour means any colour. Objects without a gem colour are skipped in both cases, so a
// blast aimed at gems leaves them alone.
void GetGemCells(const Match3Modification* color, std::vector<Vector2Int>& cells) {
    std::vector<Match3ObjectData*> objects;
    Match3ObjectsCollection::Instance().GetObjectsByLayer(Match3Layer::Foreground, objects);
    for (const Match3ObjectData* object : objects) {
        if (object->GemColor() != nullptr && (color == nullptr || object->GemColor() == color)) {
            cells.push_back(object->GridPosition());
        }
    }
}

} // namespace

void Match3BlastModificationPresenter::Break() {
    Match3ObjectPresenter& object = Object();
    Match3ObjectData* record = object.Data();
    GameSessionData::Current().Lock(Hash());
    // This lock stays on until the object is destroyed. The reached cells may include the
    // special's own, as a bomb's do, and BreakObject passes over locked objects, so the blast
    // doesn't break itself twice.
    record->Lock();
    Engine::Tweens::Sequence(this)
        .Append(Engine::Tweens::Scale(Renderer().Transform(), GrownScale, GrowDuration).SetEase(Engine::Ease::InBounce))
        .Append(Engine::Tweens::Fade(Renderer(), 0, FadeDuration))
        .AppendCallback(this, [this, &object, record] {
            // Released before the check below, so the session doesn't stay locked when the view
            // has been given another record during the half second of animation (0.4 + 0.1).
            GameSessionData::Current().Unlock(Hash());
            if (object.Data() != record) {
                return;
            }
            const Vector2Int at = record->GridPosition();
            std::vector<Vector2Int> cells;
            GetReachedCells(at, cells);
            for (const Vector2Int cell : cells) {
                BreakObject(cell);
            }
            if (Power() > 0) {
                SignalsManager::Instance().Send(Match3ExplodeSignal{.Position = at, .Power = Power()});
            }
            object.Destroy(true);
            object.Despawn();
        });
}

void Match3BombModificationPresenter::GetReachedCells(Vector2Int at, std::vector<Vector2Int>& cells) const {
    // Cells may lie off the board: at (0, 0) this runs from (-1, -1) to (1, 1). BreakObject finds
    // no object there and does nothing.
    for (int y = at.y - 1; y <= at.y + 1; ++y) {
        for (int x = at.x - 1; x <= at.x + 1; ++x) {
            cells.push_back({x, y});
        }
    }
}

int Match3BombModificationPresenter::Power() const {
    return BombPower;
}

void Match3HorizontalModificationPresenter::GetReachedCells(Vector2Int at, std::vector<Vector2Int>& cells) const {
    for (int x = 0; x < Match3SessionData::Current().FieldRows; ++x) {
        cells.push_back({x, at.y});
    }
}

int Match3HorizontalModificationPresenter::Power() const {
    return StripePower;
}

void Match3VerticalModificationPresenter::GetReachedCells(Vector2Int at, std::vector<Vector2Int>& cells) const {
    for (int y = 0; y < Match3SessionData::Current().FieldColumns; ++y) {
        cells.push_back({at.x, y});
    }
}

int Match3VerticalModificationPresenter::Power() const {
    return StripePower;
}

void Match3MulticolorModificationPresenter::GetReachedCells(Vector2Int /*at*/, std::vector<Vector2Int>& cells) const {
    const Match3ObjectData* record = Object().Data();
    const Match3ObjectData* target = record;
    if (record->IsSwapped) {
        // The partner may have been broken meanwhile; then the multicolor is its own target and has no colour.
        const Match3ObjectData* partner = Match3ObjectsCollection::Instance().GetObjectById(record->SwapTargetObjectId);
        target = partner != nullptr ? partner : record;
    }
    // Without a target colour no cells are added, and the special only destroys itself.
    if (const Match3Modification* color = target->GemColor()) {
        GetGemCells(color, cells);
    }
}

void Match3MegaModificationPresenter::GetReachedCells(Vector2Int /*at*/, std::vector<Vector2Int>& cells) const {
    GetGemCells(nullptr, cells);
}

} // namespace Vesperlock::Match3::inline Presenters
