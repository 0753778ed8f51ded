/*
 * Shows one board square and turns touches on it into selections of foreground objects. Initialize
 * binds the cell data, places the view and starts a routine that over the next frames picks the
 * frame pieces to show and registers a tutorial point. Taps and swipes go through the same touch
 * check and then SelectObject, which looks the object up by grid position, so the view holds no
 * link to it. OnDespawn gives back both the cell data and the tutorial point.
 */
#include "Match3/Presenters/Match3CellPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Match3CellData.h"

#include <algorithm>
#include <fmt/format.h>

namespace Vesperlock::Match3::inline Presenters {
namespace {

/// Cell views keep this pitch whatever size the level gives its cells.
constexpr float CellPitch = 1.28F;
constexpr float CellDepth = -0.5F;

} // namespace

void Match3CellPresenter::BorderRule::Describe(Engine::Schema<BorderRule>& schema) {
    schema.Field("existsRequired", &BorderRule::ExistsRequired);
    schema.Field("deltaPosition", &BorderRule::DeltaPosition);
}

void Match3CellPresenter::Border::Describe(Engine::Schema<Border>& schema) {
    schema.Field("renderer", &Border::Renderer);
    schema.Field("rules", &Border::Rules).Optional();
}

void Match3CellPresenter::Describe(Engine::Schema<Match3CellPresenter>& schema) {
    using Self = Match3CellPresenter;
    schema.Field("bodyRenderer", &Self::_bodyRenderer);
    schema.Field("bodySpriteOdd", &Self::_bodySpriteOdd);
    schema.Field("bodySpriteEven", &Self::_bodySpriteEven);
    schema.Field("borders", &Self::_borders).Optional();
}

// Rows run down the screen, so y is negated: cell (2, 3) lands at (2.56, -3.84).
void Match3CellPresenter::Initialize(Match3CellData* cellData) {
    _cellData = cellData;
    Show();
    const Vector2Int cell = cellData->GridPosition;
    Owner().SetName(fmt::format("Cell/Row:{0:02}/Column:{1:02}", cell.y, cell.x));
    Transform().SetLocalPosition(
        {CellPitch * static_cast<float>(cell.x), -CellPitch * static_cast<float>(cell.y), CellDepth});
    Transform().SetLocalScale(1);
    // The parity of x + y gives a checkerboard: (1, 2) sums to 3 and takes the odd sprite, (1, 3)
    // the even one.
    _bodyRenderer->SetSprite((cell.x + cell.y) % 2 == 0 ? _bodySpriteEven : _bodySpriteOdd);
    StartRoutine(UpdateBorders());
}

Routine Match3CellPresenter::UpdateBorders() {
    // The rules below ask the collection about neighbours, so cells added later in the same frame
    // get the chance to be there first.
    co_await NextFrame();
    const auto& cells = Match3CellsCollection::Instance();
    const Vector2Int at = _cellData->GridPosition;
    for (const Border& border : _borders) {
        // A border without rules is shown always, since all_of holds for an empty list. A rule
        // with offset (0, -1) and ExistsRequired false holds only when no cell lies above.
        border.Renderer->SetEnabled(std::ranges::all_of(border.Rules, [&](const BorderRule& rule) {
            return (cells.GetCellByGridPosition(at + rule.DeltaPosition) != nullptr) == rule.ExistsRequired;
        }));
    }
    co_await NextFrame();
    auto& points = TutorialPointsCollection::Instance();
    _tutorialPointData = points.Spawn<TutorialPointData>();
    // Path and transform are filled in before the point joins the collection, so nothing finds it
    // there half set.
    _tutorialPointData->Path = fmt::format("Match3.Cell#{0}:{1}", at.x, at.y);
    _tutorialPointData->Transform = &Transform();
    points.Add(_tutorialPointData);
}

bool Match3CellPresenter::AcceptsTouches() const {
    const GameSessionData& session = GameSessionData::Current();
    // An active tutorial lets touches through even while the session is locked or paused.
    return (!session.Locked() && !session.Paused()) || session.HasActiveTutorial;
}

void Match3CellPresenter::OnBeginTap(Vector3 /*position*/) {
    if (_cellData != nullptr && AcceptsTouches()) {
        SelectObject(_cellData->GridPosition);
    }
}

void Match3CellPresenter::OnSwipe(SwipeDirection direction) {
    if (_cellData != nullptr && AcceptsTouches()) {
        // The enum value is the index into DeltaDirections, so the two orders must match: index 3
        // is (0, 1), the row below. A target off the board finds no object and selects nothing.
        SelectObject(_cellData->GridPosition + DeltaDirections.at(static_cast<size_t>(direction)));
    }
}

void Match3CellPresenter::SelectObject(Vector2Int gridPosition) const {
    Match3ObjectData* object =
        Match3ObjectsCollection::Instance().GetObjectByGridPositionAndLayer(gridPosition, Match3Layer::Foreground);
    if (object != nullptr && !object->IsLocked() && object->ActiveModification()->IsSelectable()) {
        // Toggles, so a second tap on a selected object clears the selection.
        object->SetSelected(!object->IsSelected());
    }
}

void Match3CellPresenter::Reset() {
    Owner().SetActive(false);
}

void Match3CellPresenter::OnDespawn() {
    // Clearing each pointer after its deletion makes a repeated call harmless and turns later
    // touches away in the handlers above.
    if (_cellData != nullptr) {
        Match3CellsCollection::Instance().Delete(_cellData);
        _cellData = nullptr;
    }
    if (_tutorialPointData != nullptr) {
        TutorialPointsCollection::Instance().Delete(_tutorialPointData);
        _tutorialPointData = nullptr;
    }
}

} // namespace Vesperlock::Match3::inline Presenters
