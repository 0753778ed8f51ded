/*
 * Shows one card record and lets the player open it. A tap does not turn the card directly: it
 * sends a flip signal, which the enabled card views hear and only the one holding that record acts
 * on. The field's preview sends the same signal with JustShow set. Opening, previewing and moving
 * each lock the game session under this view's hash while they run. The record has to be set
 * before the view is enabled, because OnEnable fills the labels, sprites and place from it.
 */
#include "MonsterFight/Presenters/MonsterFightCardPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/SceneLabel.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"
#include "MonsterFight/Data/MonsterFightCardTypeData.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

#include <cmath>
#include <fmt/format.h>

namespace Vesperlock::MonsterFight::inline Presenters {
namespace {

constexpr float PixelsToUnits = 0.01F;
constexpr float DegreesPerRadian = 57.29578F;
constexpr float EdgeOnAngle = 90;
constexpr float ShowSeconds = 2;
constexpr float AfterUseSeconds = 1;
constexpr float MoveSeconds = 1;
constexpr int MovingSortingOrder = 4;

} // namespace

void MonsterFightCardPresenter::Describe(Engine::Schema<MonsterFightCardPresenter>& schema) {
    using Self = MonsterFightCardPresenter;
    schema.Field("front", &Self::_front);
    schema.Field("back", &Self::_back);
    schema.Field("renderer", &Self::_renderer);
    schema.Field("iconRenderer", &Self::_iconRenderer);
    schema.Field("faceRenderer", &Self::_faceRenderer);
    schema.Field("containerTransform", &Self::_containerTransform);
    schema.Field("topPowerLabel", &Self::_topPowerLabel);
    schema.Field("bottomPowerLabel", &Self::_bottomPowerLabel);
    schema.Field("useEffect", &Self::_useEffect);
    schema.Field("rotateDuration", &Self::_rotateDuration).AtLeast(0);
    // Turn divides by this distance, so it must stay above 0.
    schema.Field("cameraZDistance", &Self::_cameraZDistance).AtLeast(0.01F);
    schema.Id<AudioRecordData>("openCardAudioRecordId", &Self::_openCardAudioRecordId);
}

void MonsterFightCardPresenter::OnEnable() {
    MonsterFightCardData* card = Data();
    // Without a record the view stays unfilled and adds no listeners or tutorial point.
    if (card == nullptr) {
        return;
    }
    const std::string power = fmt::format("{0}", card->CardTypeData->Power());
    _topPowerLabel->SetText(power);
    _bottomPowerLabel->SetText(power);
    ShowSide(false);

    // The sprite sets the spacing of the grid: at 200 by 300 pixels a card measures 2 by 3 units,
    // and the one in column 2, row 1 stands at (4, 3).
    const Vector2 size = _renderer->Sprite()->PixelSize() * PixelsToUnits;
    const Vector2Int grid = card->GridPosition;
    const Vector2 place{size.x * static_cast<float>(grid.x), size.y * static_cast<float>(grid.y)};
    Transform().SetLocalPosition({place, 0});
    Transform().SetLocalScale(1);
    // The field presenter reads this size to fit the field, so it has to be written before that
    // happens.
    card->Size = size;
    card->SetPosition(place);

    _renderer->SetSortingOrder(0);
    _iconRenderer->SetSprite(card->CardTypeData->Icon());
    _faceRenderer->SetSprite(card->CardTypeData->Background());
    ShowSide(card->Opened);

    // Added after the record's place is written, so that the view does not move to where it already stands.
    card->OnPositionChanged.Add<&MonsterFightCardPresenter::OnPositionChanged>(this);
    auto& points = TutorialPointsCollection::Instance();
    _tutorialPointData = points.Spawn<TutorialPointData>();
    _tutorialPointData->Path = fmt::format("MonsterFight.Card#{0}:{1}", grid.x, grid.y);
    _tutorialPointData->Transform = &Transform();
    points.Add(_tutorialPointData);
    SignalsManager::Instance().AddListener<&MonsterFightCardPresenter::OnFlipCard>(this);
}

void MonsterFightCardPresenter::OnDisable() {
    if (MonsterFightCardData* card = Data()) {
        // The callback must go while the record is still at hand; after SetData(nullptr) the view
        // no longer knows which record to leave.
        card->OnPositionChanged.Remove<&MonsterFightCardPresenter::OnPositionChanged>(this);
        SetData(nullptr);
    }
    StopRoutines();
    SignalsManager::Instance().RemoveListeners(this);
}

void MonsterFightCardPresenter::OnDespawn() {
    if (MonsterFightCardData* card = Data()) {
        MonsterFightCardsCollection::Instance().Delete(card);
    }
    if (_tutorialPointData != nullptr) {
        TutorialPointsCollection::Instance().Delete(_tutorialPointData);
        // Cleared so that another despawn, with no enabling in between, does not delete the same
        // point twice.
        _tutorialPointData = nullptr;
    }
}

void MonsterFightCardPresenter::ShowSide(bool isFaceUp) const {
    _front->SetActive(isFaceUp);
    _back->SetActive(!isFaceUp);
}

// The pause is not asked: only the holds of the field, the cards and the monster keep a finger off the cards.
void MonsterFightCardPresenter::OnTap(Vector3 /*position*/) {
    MonsterFightCardData* card = Data();
    if (card != nullptr && !GameSessionData::Current().Locked() && !card->Opened) {
        SignalsManager::Instance().Send(MonsterFightFlipCardSignal{.CardData = card, .JustShow = false});
    }
}

void MonsterFightCardPresenter::OnFlipCard(const MonsterFightFlipCardSignal& signal) {
    // The null test matters for a view without a record, whose empty Data would otherwise match a
    // signal without a card.
    if (signal.CardData == nullptr || signal.CardData != Data()) {
        return;
    }
    if (signal.JustShow) {
        StartRoutine(ShowFace());
        return;
    }
    // Only a real opening counts as a move; the preview has returned above.
    ++GameSessionData::Current().LocationMoves;
    StartRoutine(Open());
}

Routine MonsterFightCardPresenter::Open() {
    GameSessionData& session = GameSessionData::Current();
    // Held through the turn, the card's effect and the wait after it, so OnTap refuses the other
    // cards until this one is done.
    session.Lock(Hash());
    MonsterFightCardData* card = Data();
    // Set before the turn rather than after it, so the record already counts as open while the
    // card is still turning.
    card->Opened = true;
    co_await Turn(true);
    // The judging, and a turn of the monster that it starts, run inside.
    card->CardTypeData->Use();
    _useEffect->Play();
    co_await Seconds(AfterUseSeconds);
    session.Unlock(Hash());
}

// Leaves Opened false, so the card can still be tapped or shuffled afterwards. With a
// _rotateDuration of 1, the lock lasts about 1 + 2 + 1 = 4 seconds.
Routine MonsterFightCardPresenter::ShowFace() {
    GameSessionData& session = GameSessionData::Current();
    session.Lock(Hash());
    co_await Turn(true);
    co_await Seconds(ShowSeconds);
    co_await Turn(false);
    session.Unlock(Hash());
}

// The card stops edge-on to a viewer in front of the field's middle, so a card off to one side turns less or more
// than a right angle.
Routine MonsterFightCardPresenter::Turn(bool isFaceUp) {
    // At x = 0 the angle is -90. With a distance of 20, a card at x = 20 turns to 45 - 90 = -45
    // degrees, and one at x = -20 to -135.
    const float angle = std::atan(Transform().Position().x / _cameraZDistance) * DegreesPerRadian - EdgeOnAngle;
    const float half = _rotateDuration * 0.5F;
    co_await Tweens::Rotate(*_containerTransform, {0, angle, 0}, half).SetEase(Engine::Ease::Linear);
    // The sides are swapped while the card is edge-on, so the change is not seen.
    ShowSide(isFaceUp);
    if (isFaceUp) {
        PlaySound(_openCardAudioRecordId);
    }
    // The card returns to angle 0 whichever side it shows; the active side, not the angle, tells
    // open from closed.
    co_await Tweens::Rotate(*_containerTransform, {0, 0, 0}, half).SetEase(Engine::Ease::Linear);
}

void MonsterFightCardPresenter::OnPositionChanged() {
    // Locked until the move completes, so no card is opened while this one is on its way.
    GameSessionData::Current().Lock(Hash());
    _renderer->SetSortingOrder(MovingSortingOrder);
    // The record holds its place in field space, which is why the tween moves the local position.
    const Vector2 target = Data()->Position();
    Tweens::LocalMove(Transform(), {target, 0}, MoveSeconds).SetEase(Engine::Ease::InOutBack).OnComplete(this, [this] {
        _renderer->SetSortingOrder(0);
        GameSessionData::Current().Unlock(Hash());
    });
}

} // namespace Vesperlock::MonsterFight::inline Presenters
