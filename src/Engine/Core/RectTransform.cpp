/*
 * Places a rectangle by turning anchors, which are fractions of the parent's rectangle, into a
 * size and a position. Neither result is stored: each is worked out on request, which may climb
 * through several stretched parents.
 */
#include "Engine/Core/RectTransform.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/SceneObject.h"

namespace Vesperlock::Engine {
namespace {

/// Cheaper than a dynamic cast, and the class is final.
RectTransform* AsRect(Transform* transform) {
    const bool isRect = transform != nullptr && typeid(*transform) == typeid(RectTransform);
    return isRect ? static_cast<RectTransform*>(transform) : nullptr;
}

} // namespace

RectTransform& RectTransform::Of(const SceneObject& object) {
    RectTransform* rect = AsRect(&object.Transform());
    if (rect == nullptr) {
        throw Error("{} has no rectangle", object.Path());
    }
    return *rect;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change(_anchorMin, min);
    Change(_anchorMax, max);
}

void RectTransform::SetPivot(Vector2 pivot) {
    Change(_pivot, pivot);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Change(_anchoredPosition, position);
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Change(_sizeDelta, size);
}

Vector2 RectTransform::Size() const {
    // Equal anchors need no parent, which ends the climb. With a parent 200 wide, anchors at 0 and
    // 1 and a delta of -20, the width is 180.
    return _anchorMin == _anchorMax ? _sizeDelta : _sizeDelta + ParentRect().Size * (_anchorMax - _anchorMin);
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - ParentRect().Size * (_anchorMax - _anchorMin));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // Needs the new _sizeDelta, so the size is set first. Offsets of 10 and 110 with a pivot of
    // 0.5 give a size of 100 and a position of 60.
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Rect RectTransform::Rect() const {
    const Vector2 size = Size();
    return {.Min = -size * _pivot, .Size = size};
}

Vector3 RectTransform::LocalPosition() const {
    return {AnchorPoint() + _anchoredPosition, Transform::LocalPosition().z};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    // The inverse of LocalPosition, which takes only z from the base class.
    _anchoredPosition = Vector2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

std::unique_ptr<Transform> RectTransform::Clone() const {
    auto copy = std::make_unique<RectTransform>();
    CopyTo(*copy);
    copy->_anchorMin = _anchorMin;
    copy->_anchorMax = _anchorMax;
    copy->_pivot = _pivot;
    copy->_anchoredPosition = _anchoredPosition;
    copy->_sizeDelta = _sizeDelta;
    return copy;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = AsRect(Parent());
    // Without a rectangular parent the anchors all fall on the origin and add no size.
    return parent != nullptr ? parent->Rect() : Engine::Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    const Engine::Rect parent = ParentRect();
    // The pivot also picks the point between the anchors: at 0.25, anchors of 0 and 1 give a
    // quarter of the parent's width.
    return parent.Min + parent.Size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (field != value) {
        field = value;
        Invalidate();
    }
}

} // namespace Vesperlock::Engine
