#pragma once

#include "Engine/UI/Layout.h"

namespace Vesperlock::Engine {

/// Children one after another, each at its own size.
class LineLayout : public Layout {
public:
    static void Describe(Schema<LineLayout>& schema);

    void Arrange(int axis) override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    float ContentLength(int axis) const override;

    int _axis;
    float _spacing = 0;
    /// Whether the children fill the room across the line.
    bool _stretch = false;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(AlongX) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(AlongY) {}
};

} // namespace Vesperlock::Engine
