#pragma once

#include "Engine/UI/Layout.h"

namespace Vesperlock::Engine {

/// Children in cells of one size, row by row from the top left.
class GridLayout final : public Layout {
public:
    static void Describe(Schema<GridLayout>& schema);

    void Arrange(int axis) override;

private:
    float ContentLength(int axis) const override;
    int Columns() const;

    Vector2 _cellSize{100};
    Vector2 _spacing{0};
    /// 0 for as many as fit.
    int _columns = 0;
};

} // namespace Vesperlock::Engine
