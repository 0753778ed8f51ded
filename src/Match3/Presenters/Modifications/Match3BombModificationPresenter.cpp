/*
 * Plays a bomb's break and carries its blast to the neighbouring cells. Break locks both the game
 * session and the record, then runs a swell, a fade and finally Explode, which breaks the
 * neighbours, announces the blast, destroys the bomb's record and releases the session. The
 * session lock is keyed by this presenter's hash, so Break and Explode must use the same key.
 */
#include "Match3/Presenters/Modifications/Match3BombModificationPresenter.h"

#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Presenters/Match3ObjectPresenter.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {
namespace {

constexpr float SwellDuration = 0.4F;
constexpr float SwellScale = 2;
constexpr float FadeDuration = 0.1F;
/// How far the blast shakes the board, in cells.
constexpr int Power = 14;

} // namespace

void Match3BombModificationPresenter::Describe(Engine::Schema<Match3BombModificationPresenter>& schema) {
    using Self = Match3BombModificationPresenter;
    schema.Base<Match3EffectModificationPresenter<Match3BombModification>>();
    schema.Field("renderer", &Self::_renderer);
    schema.Id<AudioRecordData>("breakAudioRecordId", &Self::_breakAudioRecordId);
}

// Render only enables the renderer and sets its sprite. It does not undo the scale and alpha that
// Break changes, so a reused view relies on the reset for that.
void Match3BombModificationPresenter::Reset() {
    Match3EffectModificationPresenter::Reset();
    ResetRenderer(*_renderer);
    _renderer->SetSprite(nullptr);
}

bool Match3BombModificationPresenter::Render() {
    const Match3ObjectData* record = Record();
    // The sprite depends on the gem the record carries beside the bomb.
    _renderer->SetEnabled(true);
    _renderer->SetSprite(record->GetModification<Match3BombModification>()->GetSpriteByGemModification(
        record->GetModification<Match3GemModification>()));
    return true;
}

void Match3BombModificationPresenter::Break() {
    GameSessionData::Current().Lock(Hash());
    Record()->Lock();
    // The steps run one after another: the effect starts at 0.4 seconds, when the swell ends, and
    // the blast follows the fade at 0.5 seconds.
    Engine::Tweens::Sequence(this)
        .Append(Engine::Tweens::Scale(_renderer->Transform(), SwellScale, SwellDuration)
                    .SetEase(Engine::Ease::InBounce)
                    .OnComplete(this, [this] { Effect().Play(); }))
        .Append(Engine::Tweens::Fade(*_renderer, 0, FadeDuration))
        .AppendCallback(this, [this] { Explode(); });
    PlaySound(_breakAudioRecordId, SwellDuration);
}

void Match3BombModificationPresenter::Explode() {
    Match3ObjectData* record = Record();
    // The record can be gone by the time the sequence ends. The session is unlocked either way, or
    // the game would stay locked.
    if (record != nullptr) {
        // Its own cell is skipped, since the bomb is locked; a special reached starts its own effect at once.
        const Vector2Int at = record->GridPosition();
        // A bomb at (3, 5) reaches x from 2 to 4 and y from 4 to 6.
        for (int y = at.y - 1; y <= at.y + 1; ++y) {
            for (int x = at.x - 1; x <= at.x + 1; ++x) {
                BreakObject({x, y});
            }
        }
        SignalsManager::Instance().Send(Match3ExplodeSignal{.Position = at, .Power = Power});
        ObjectPresenter().Destroy(true);
        AwaitEffect();
    }
    GameSessionData::Current().Unlock(Hash());
}

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
