/*
 * Lays the switched-on children out in equal cells, filling a row before starting the next.
 * Arrange and ContentLength both take the column count from Columns, so the measured size and the
 * placing agree.
 */
#include "Engine/UI/GridLayout.h"

#include "Engine/Content/Schema.h"

#include <algorithm>

namespace Vesperlock::Engine {

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Base<Layout>();
    schema.Field("cellSize", &GridLayout::_cellSize).AtLeast(1);
    schema.Field("spacing", &GridLayout::_spacing);
    schema.Field("columns", &GridLayout::_columns).AtLeast(0);
}

void GridLayout::Arrange(int axis) {
    const int columns = Columns();
    const float start = AlignedStart(axis, ContentLength(axis));
    int index = 0;
    ForEachChild([&](RectTransform& child) {
        // With 3 columns, child 4 lands in column 1 of row 1.
        const int cell = axis == AlongX ? index % columns : index / columns;
        Place(child, axis, start + static_cast<float>(cell) * (_cellSize + _spacing)[axis], _cellSize[axis]);
        ++index;
    });
}

float GridLayout::ContentLength(int axis) const {
    int count = 0;
    ForEachChild([&](const RectTransform&) { ++count; });
    const int columns = Columns();
    // A short list keeps the columns of a long one.
    const int cells = axis == AlongX ? columns : (count + columns - 1) / columns;
    // The last cell has no gap after it: 7 children in 3 columns make 3 rows, which at cell 100
    // and spacing 10 are 320 high.
    return count == 0 ? 0 : static_cast<float>(cells) * (_cellSize + _spacing)[axis] - _spacing[axis];
}

int GridLayout::Columns() const {
    constexpr float Tolerance = 0.01f;
    // One spacing is added because n cells have n - 1 gaps: room 320 with cell 100 and spacing 10
    // gives 330 / 110 = 3, where 320 / 110 would give 2. The tolerance keeps a rounding error from
    // costing a column.
    const float fitting = (Room(AlongX) + _spacing.x + Tolerance) / std::max(_cellSize.x + _spacing.x, 1.0f);
    return _columns > 0 ? _columns : std::max(static_cast<int>(fitting), 1);
}

} // namespace Vesperlock::Engine
