/*
 * Draws a chain with its padlock over a board object and animates its removal. Unlike a bomb's
 * break, this one leaves the object on the board: only the chain modification is taken off the
 * record. The record stays locked from the start of the animation until the chain is gone, and is
 * then marked dirty to report that it is at rest again.
 */
#include "Match3/Presenters/Modifications/Match3ChainModificationPresenter.h"

#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SignalsManager.h"
#include "Match3/Signals/Match3Signals.h"

namespace Vesperlock::Match3::inline Presenters::inline Modifications {
namespace {

constexpr float SpringDuration = 0.5F;
constexpr Vector3 SpringTo{-0.6F, 0.6F, 0};
constexpr float SpringTurn = 45;
constexpr float DropDuration = 0.2F;
constexpr float DropTo = -0.5F;
constexpr float ChainDepth = -1.5F;

} // namespace

void Match3ChainModificationPresenter::Describe(Engine::Schema<Match3ChainModificationPresenter>& schema) {
    using Self = Match3ChainModificationPresenter;
    schema.Field("renderer", &Self::_renderer);
    schema.Field("lockRenderer", &Self::_lockRenderer);
    schema.Id<AudioRecordData>("breakAudioRecordId", &Self::_breakAudioRecordId);
}

void Match3ChainModificationPresenter::Reset() {
    for (Engine::SpriteRenderer* renderer : {_renderer.Get(), _lockRenderer.Get()}) {
        // Moves and turns run on the transform and fades on the renderer, so both are killed as
        // tween targets.
        Engine::Tweens::Kill(renderer->Transform());
        Engine::Tweens::Kill(*renderer);
        renderer->SetEnabled(false);
    }
}

bool Match3ChainModificationPresenter::Render() {
    _renderer->SetEnabled(true);
    _renderer->SetSprite(Record()->GetModification<Match3ChainModification>()->Sprite());
    // Break leaves both parts shifted and faded out, so colour and placement are set anew each
    // time.
    _renderer->SetColor(Engine::Color{});
    _renderer->Transform().SetLocalScale(1);
    _renderer->Transform().SetLocalPosition({0, 0, ChainDepth});
    _lockRenderer->SetEnabled(true);
    _lockRenderer->SetColor(Engine::Color{});
    _lockRenderer->Transform().SetLocalScale(1);
    _lockRenderer->Transform().SetLocalRotation(0);
    _lockRenderer->Transform().SetLocalPosition({0, 0, 0});
    return false;
}

void Match3ChainModificationPresenter::Break() {
    Match3ObjectData* record = Record();
    record->Lock();
    Engine::Transform& padlock = _lockRenderer->Transform();
    Engine::Transform& chain = _renderer->Transform();
    const Vector3 chainAt = chain.LocalPosition();
    // Join runs a tween beside the one last appended. The padlock springs off, turns and fades for
    // 0.5 seconds, then the chain drops and fades for 0.2, so the callback comes after 0.7
    // seconds.
    Engine::Tweens::Sequence(this)
        .Append(Engine::Tweens::LocalMove(padlock, SpringTo, SpringDuration).SetEase(Engine::Ease::InQuad))
        .Join(Engine::Tweens::Rotate(padlock, {0, 0, SpringTurn}, SpringDuration).SetEase(Engine::Ease::OutQuad))
        .Join(Engine::Tweens::Fade(*_lockRenderer, 0, SpringDuration).SetEase(Engine::Ease::OutQuad))
        .Append(Engine::Tweens::LocalMove(chain, {chainAt.x, DropTo, chainAt.z}, DropDuration)
                    .SetEase(Engine::Ease::Linear))
        .Join(Engine::Tweens::Fade(*_renderer, 0, DropDuration).SetEase(Engine::Ease::Linear))
        .AppendCallback(this, [this, record] {
            // The view may hold another record, or none, by now; the captured pointer is used only
            // if it is still the current one.
            if (Record() != record) {
                return;
            }
            // Chains can be goals.
            SignalsManager::Instance().Send(
                Match3ModificationCollectedSignal{.Modification = record->GetModification<Match3ChainModification>()});
            record->RemoveModification<Match3ChainModification>();
            record->Unlock();
            record->SetDirty(true);
        });
    PlaySound(_breakAudioRecordId);
}

} // namespace Vesperlock::Match3::inline Presenters::inline Modifications
