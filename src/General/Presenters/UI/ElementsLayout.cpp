/*
 * Works out where list elements go, how large their container is and where it rests, and moves the
 * container by whole elements. The sums rest on _elementSize, so SetElementSize must come before
 * FitContainer or any scrolling. A free scroll that slows down is snapped by OnScrollValueChanged,
 * while ScrollInstructions makes a single step with the scroll view switched off.
 */
#include "General/Presenters/UI/ElementsLayout.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/ScrollView.h"

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

// An axis without a size keeps its value, which also avoids a division by zero. With a step of
// 100, 260 becomes 300.
float NearestMultiple(float value, float step) {
    return step > 0 ? static_cast<float>(Engine::RoundToInt(value / step)) * step : value;
}

} // namespace

void ElementsLayout::Describe(Engine::Schema<ElementsLayout>& schema) {
    schema.Field("orientation", &ElementsLayout::_orientation);
    schema.Field("contentTransform", &ElementsLayout::_contentTransform).Optional();
    schema.Field("containerTransform", &ElementsLayout::_containerTransform);
    schema.Field("alignCenter", &ElementsLayout::_alignCenter);
    schema.Field("scrollRect", &ElementsLayout::_scrollRect).Optional();
    schema.Field("scroll", &ElementsLayout::_scroll).AtLeast(0);
    schema.Action("OnScrollValueChanged", &ElementsLayout::OnScrollValueChanged);
    schema.Action("OnDragBegin", &ElementsLayout::OnDragBegin);
    schema.Action("OnDragEnd", &ElementsLayout::OnDragEnd);
}

void ElementsLayout::OnScrollValueChanged() {
    // A _scroll of 0 always returns here, so snapping is off and the division by _scroll below
    // never sees zero.
    if (_isDragging || glm::length(_scrollRect->Velocity()) >= _scroll) {
        return;
    }
    _scrollRect->StopMovement();
    const Vector2 position = Container().AnchoredPosition();
    const Vector2 target{NearestMultiple(position.x, _elementSize.x), NearestMultiple(position.y, _elementSize.y)};
    // The view is disabled while ScrollInstructions runs, and its tween must not be killed and
    // replaced by a snap.
    if (target != position && _scrollRect->IsEnabled()) {
        Tweens::Kill(Container());
        // The time follows from the distance: 30 units at 600 per second take 0.05 seconds.
        Tweens::AnchoredMove(Container(), target, glm::distance(target, position) / _scroll);
    }
}

void ElementsLayout::OnDragBegin() {
    _isDragging = true;
    // A snap still under way would pull the container against the drag.
    Tweens::Kill(Container());
}

Vector2 ElementsLayout::PositionOf(size_t index, Vector2 size) const {
    const Vector2 step = _orientation == PanelOrientation::Horizontal ? Vector2(size.x, 0) : Vector2(0, -size.y);
    // Y falls going down: at index 2 and size 100 by 40, a row gives (200, 0) and a column (0,
    // -80).
    return step * static_cast<float>(index);
}

void ElementsLayout::FitContainer(size_t count, Vector2 panelSize) {
    const bool isRow = _orientation == PanelOrientation::Horizontal;
    const auto length = static_cast<float>(count);
    _containerSize = count == 0 ? Vector2(0) : _elementSize * (isRow ? Vector2(length, 1) : Vector2(1, length));
    Container().SetSize(_containerSize);

    // A centred row that does not scroll shrinks to fit its panel rather than run over what frames it.
    const bool shrinks = isRow && _alignCenter && !IsScrollable() && _containerSize.x > panelSize.x;
    // Three elements 200 wide need 600; in a panel of 450 the scale becomes 0.75.
    const float scale = shrinks ? panelSize.x / _containerSize.x : 1.0f;
    Container().SetLocalScale(scale);

    const Vector2 slack = _alignCenter ? (panelSize - _containerSize * scale) * 0.5f : Vector2(0);
    // Scaling about the upper left corner raises the lower edge, so the row moves down by half the
    // lost height: 80 high at 0.75 loses 20 and drops 10.
    const float drop = (1.0f - scale) * _containerSize.y * 0.5f;
    Container().SetAnchoredPosition(isRow ? Vector2(slack.x, -drop) : Vector2(0, -slack.y));
}

Routine ElementsLayout::ScrollInstructions(Vector2Int direction) {
    _scrollRect->SetEnabled(false);
    _scrollRect->StopMovement();
    const Vector2 target = Container().AnchoredPosition() + _elementSize * Vector2(direction);
    co_await Tweens::AnchoredMove(Container(), target, 0.2f);
    _scrollRect->SetEnabled(true);
}

Routine ElementsLayout::FixScrollInstructions() {
    co_await NextFrame();
    _scrollRect->SetNormalizedPosition(glm::max(_scrollRect->NormalizedPosition(), 0.0f));
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
