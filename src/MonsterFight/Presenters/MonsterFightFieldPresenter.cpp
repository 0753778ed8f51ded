/*
 * Plays the opening of a fight, from the dealt records to the moment the player may tap. The ready
 * signal starts one routine that spawns a view for each record, fits the field to the screen,
 * reports the location ready, previews the cards and shuffles them. Shuffling writes only to the
 * records; the card views follow through the callback they put on them.
 */
#include "MonsterFight/Presenters/MonsterFightFieldPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/WaitInstruction.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"
#include "MonsterFight/Data/MonsterFightFieldPresetData.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "MonsterFight/Presenters/MonsterFightCardPresenter.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

namespace Vesperlock::MonsterFight::inline Presenters {
namespace {

/// The share of the visible scene's width that the field may take.
constexpr float FieldWidthShare = 0.6F;
/// The field sits this far below the middle of the screen, to leave the monster room above it.
constexpr float FieldDrop = 0.5F;
constexpr float BeforePreviewSeconds = 1;
constexpr float PreviewIntervalSeconds = 0.05F;
constexpr float AfterPreviewSeconds = 3;
constexpr float ShuffleIntervalSeconds = 1;
/// Shuffles besides one for each level of the location.
constexpr int BaseShuffles = 3;

} // namespace

void MonsterFightFieldPresenter::Describe(Engine::Schema<MonsterFightFieldPresenter>& schema) {
    schema.Field("fieldTransform", &MonsterFightFieldPresenter::_fieldTransform);
}

void MonsterFightFieldPresenter::OnEnable() {
    // The cards must be dealt and FieldPreset set before this signal arrives, since the routine
    // reads both.
    SignalsManager::Instance().AddListener<MonsterFightFieldReadySignal>(
        this, [this](const MonsterFightFieldReadySignal&) { StartRoutine(Instructions()); });
}

void MonsterFightFieldPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

Routine MonsterFightFieldPresenter::Instructions() {
    co_await NextFrame();
    GameSessionData& session = GameSessionData::Current();
    // This lock spans the whole routine and so also covers the pauses in which no card holds its
    // own.
    session.Lock(Hash());
    std::vector<MonsterFightCardData*> cards;
    MonsterFightCardsCollection::Instance().GetCards(cards);
    _cardsPresenters.clear();
    for (MonsterFightCardData* card : cards) {
        MonsterFightCardPresenter& view = MonsterFightCardsCache::Instance().Spawn();
        // The record comes before Show, because a view enabled without one fills in nothing, not
        // even the size that FitField needs.
        view.SetData(card);
        view.SetParent(*_fieldTransform);
        view.Show();
        _cardsPresenters.emplace_back(&view);
    }
    FitField();
    co_await NextFrame();
    SignalsManager::Instance().Send(LocationReadySignal{});

    co_await Seconds(BeforePreviewSeconds);
    for (const auto& view : _cardsPresenters) {
        // The faces turn up in a wave: with 12 cards, the last starts 11 * 0.05 = 0.55 seconds
        // after the first.
        SignalsManager::Instance().Send(MonsterFightFlipCardSignal{.CardData = view->Data(), .JustShow = true});
        co_await Seconds(PreviewIntervalSeconds);
    }
    co_await Seconds(AfterPreviewSeconds);
    // At level 2 this makes 2 + 3 = 5 shuffles.
    const int shuffles = LocationsCollection::Instance().RequireActiveLocation().Level() + BaseShuffles;
    for (int shuffle = 0; shuffle < shuffles; ++shuffle) {
        ShuffleRandomCards();
        co_await Seconds(ShuffleIntervalSeconds);
    }
    session.Unlock(Hash());
}

void MonsterFightFieldPresenter::FitField() const {
    if (_cardsPresenters.empty()) {
        return;
    }
    const MonsterFightFieldPresetData& preset = *MonsterFightSessionData::Current().FieldPreset;
    const auto columns = static_cast<float>(preset.Columns());
    const auto rows = static_cast<float>(preset.Rows());
    const Vector2 card = _cardsPresenters.front()->Data()->Size;
    const float width = CamerasManager::Instance().SceneViewportWidth() * FieldWidthShare;
    // The field is only ever shrunk, and only by its width. Five columns of width 2 take 10 units;
    // if the scene is 15 wide, 9 are allowed and the scale is 0.9.
    const float scale = card.x * columns > width ? width / (card.x * columns) : 1;
    // Cell 0 stands at the field's origin, so the field shifts back by half the span between its
    // first and last cell. In the same example x is (2 - 10) * 0.5 * 0.9 = -3.6, which puts the
    // middle column at 0.
    _fieldTransform->SetLocalPosition(
        {(card.x - card.x * columns) * 0.5F * scale, (card.y - card.y * rows) * 0.5F * scale - FieldDrop, 0});
    _fieldTransform->SetLocalScale(scale);
}

// The chosen cards pass their places round by one: each takes the place of the one before it, the first that of the
// last. Two swap, and one alone stays.
void MonsterFightFieldPresenter::ShuffleRandomCards() {
    MonsterFightCardsCollection::Instance().GetRandomClosedCards(CardsToSwap, _randomCardsData);
    // Has to come before back() and before size() - 1, which would wrap round to a huge index.
    if (_randomCardsData.empty()) {
        return;
    }
    MonsterFightCardData* last = _randomCardsData.back();
    const Vector2 lastPosition = last->Position();
    const Vector2Int lastGridPosition = last->GridPosition;
    // Goes from back to front, so each card reads its neighbour's place before that is
    // overwritten. Cards A, B and C at places 1, 2 and 3 end at 3, 1 and 2.
    for (size_t i = _randomCardsData.size() - 1; i > 0; --i) {
        _randomCardsData[i]->SetPosition(_randomCardsData[i - 1]->Position());
        // The cell travels with the place to keep the two in step; unlike SetPosition, this write
        // raises no callback.
        _randomCardsData[i]->GridPosition = _randomCardsData[i - 1]->GridPosition;
    }
    _randomCardsData.front()->SetPosition(lastPosition);
    _randomCardsData.front()->GridPosition = lastGridPosition;
}

} // namespace Vesperlock::MonsterFight::inline Presenters
