/*
 * Lines children up along one axis and treats the other axis separately for each child. Both
 * Arrange and ContentLength read the children's present sizes, so fits further down must have run
 * for that axis first.
 */
#include "Engine/UI/LineLayout.h"

#include "Engine/Content/Schema.h"

#include <algorithm>

namespace Vesperlock::Engine {

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Base<Layout>();
    schema.Field("spacing", &LineLayout::_spacing);
    schema.Field("stretch", &LineLayout::_stretch);
}

void LineLayout::Arrange(int axis) {
    if (axis != _axis) {
        ForEachChild([&](RectTransform& child) {
            // Across the line each child is aligned by itself, stretched to the room or at its own
            // length.
            const float length = _stretch ? Room(axis) : child.Size()[axis];
            Place(child, axis, AlignedStart(axis, length), length);
        });
        return;
    }
    float start = AlignedStart(axis, ContentLength(axis));
    ForEachChild([&](RectTransform& child) {
        const float length = child.Size()[axis];
        Place(child, axis, start, length);
        start += length + _spacing;
    });
}

float LineLayout::ContentLength(int axis) const {
    float total = 0;
    float gap = 0;
    ForEachChild([&](const RectTransform& child) {
        const float length = child.Size()[axis];
        // The exchange yields 0 for the first child and the spacing afterwards: lengths 50, 30 and
        // 20 with spacing 10 total 120. Across the line the longest child counts.
        total = axis == _axis ? total + std::exchange(gap, _spacing) + length : std::max(total, length);
    });
    return total;
}

} // namespace Vesperlock::Engine
