/*
 * Places a cell by its grid position and publishes its centre twice: in the cell's record, where
 * tiles read it as their resting place, and as a tutorial point. Setting the record does this
 * work, and despawning removes both the record and the point from their collections.
 */
#include "Links/Presenters/LinksCellPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "Links/Data/Collections/LinksCellsCollection.h"

#include <fmt/format.h>

namespace Vesperlock::Links::inline Presenters {
namespace {

constexpr float CellDepth = -0.5f;

} // namespace

void LinksCellPresenter::Describe(Engine::Schema<LinksCellPresenter>& schema) {
    schema.Field("size", &LinksCellPresenter::_size);
    schema.Field("centerTransform", &LinksCellPresenter::_centerTransform);
}

Vector3 LinksCellPresenter::LocalPositionOf(Vector2Int gridPosition, Vector2 size) {
    const auto x = static_cast<float>(gridPosition.x);
    const auto y = static_cast<float>(gridPosition.y);
    const auto odd = static_cast<float>(gridPosition.x % 2);
    // Rows count downwards while y points up, hence the minus signs. With a size of 1.49 by 1.3,
    // (1, 2) gives x = 1.1175 and y = -2.6 - 0.65 = -3.25.
    return {0.75f * size.x * x, -size.y * y - 0.5f * size.y * odd, CellDepth};
}

Vector3 LinksCellPresenter::CenterOf(Vector2Int gridPosition, Vector2 size) {
    // The local position is the top left corner of the cell's box, so the centre of (0, 0) is at
    // (0.745, -0.65).
    return LocalPositionOf(gridPosition, size) + Vector3(size.x / 2, -size.y / 2, 0);
}

void LinksCellPresenter::OnDataChanged() {
    LinksCellData* cell = Data();
    if (cell == nullptr) {
        return;
    }
    const Vector2Int at = cell->GridPosition;
    Owner().SetName(fmt::format("Cell/Row:{0:02}/Column:{1:02}", at.y, at.x));
    Transform().SetLocalPosition(LocalPositionOf(at, _size));
    Transform().SetLocalRotation(0);
    Transform().SetLocalScale(1);
    cell->Position = CenterOf(at, _size);

    auto& points = TutorialPointsCollection::Instance();
    _tutorialPointData = points.Spawn<TutorialPointData>();
    // The path puts the column first, unlike the object's name above.
    _tutorialPointData->Path = fmt::format("Links.Cell#{0}:{1}", at.x, at.y);
    _tutorialPointData->Transform = _centerTransform;
    points.Add(_tutorialPointData);
}

void LinksCellPresenter::OnDespawn() {
    // The record is deleted from its collection while Data() still leads to it.
    if (LinksCellData* cell = Data()) {
        LinksCellsCollection::Instance().Delete(cell);
    }
    SetData(nullptr);
    if (_tutorialPointData != nullptr) {
        TutorialPointsCollection::Instance().Delete(_tutorialPointData);
        _tutorialPointData = nullptr;
    }
}

} // namespace Vesperlock::Links::inline Presenters
