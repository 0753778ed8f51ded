/*
 * Holds the arithmetic that concrete layouts share. A layout asks Room and AlignedStart where its
 * content begins and hands each child to Place, which turns that into anchored values. Settle
 * gathers a whole tree into a temporary pass and runs it at once.
 */
#include "Engine/UI/Layout.h"

#include "Engine/UI/ExpectRect.h"
#include "Engine/UI/LayoutPass.h"

namespace Vesperlock::Engine {

void Layout::Describe(Schema<Layout>& schema) {
    ExpectRect(schema);
    schema.Field("padding", &Layout::_padding);
    schema.Field("align", &Layout::_align).Range(0, 1);
}

void Layout::Settle(SceneObject& root) {
    LayoutPass pass;
    root.Visit([&](const SceneObject& object) { pass.Add(object); });
    pass.Run();
}

float Layout::Room(int axis) const {
    return RectTransform::Of(Owner()).Size()[axis] - Padding(axis);
}

float Layout::AlignedStart(int axis, float length) const {
    // Vertical alignment is turned round because starts count from the top: with 100 to spare, an
    // align of 0.25 starts 75 down. Content longer than the room gives a negative start.
    return (Room(axis) - length) * (axis == AlongX ? _align.x : 1 - _align.y);
}

void Layout::Place(RectTransform& child, int axis, float start, float length) const {
    const Vector2 ownSize = RectTransform::Of(Owner()).Size();
    // The child's lower edge, from the parent's lower left corner.
    const float low = axis == AlongX ? _padding.x + start : ownSize.y - _padding.w - start - length;
    const float anchorMin = child.AnchorMin()[axis] * ownSize[axis];
    const float anchorSpan = child.AnchorMax()[axis] * ownSize[axis] - anchorMin;

    Vector2 sizeDelta = child.SizeDelta();
    // A child's size is its anchor span plus this delta: stretched over a parent of 500, it needs
    // -400 to be 100 long.
    sizeDelta[axis] = length - anchorSpan;
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.AnchoredPosition();
    position[axis] = low - anchorMin + sizeDelta[axis] * child.Pivot()[axis];
    child.SetAnchoredPosition(position);
}

} // namespace Vesperlock::Engine
