#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Vesperlock::Engine {

/// How a place along a path is counted.
enum class PositionUnits {
    PathUnits,  ///< 0 at the first point, 1 at the second, and so on.
    Distance,   ///< The way gone along the curve, in the path's own space.
    Normalized, ///< That way as a share of the whole, from 0 to 1.
};

/// A smooth curve through points given in the object's own space.
///
///     SplinePath: {closed: true, points: [[0, 0], [2, 1], [3, -1]]}
class SplinePath final : public Component {
public:
    static void Describe(Schema<SplinePath>& schema);

    bool IsClosed() const { return _closed; }
    /// The position of the path's end.
    float MaxPosition(PositionUnits units) const;
    /// Brings a position into the path's range: wrapped on a closed path, clamped on an open one.
    float Standardize(float position, PositionUnits units) const;
    /// In world space.
    Vector3 PointAt(float position, PositionUnits units) const;

private:
    static constexpr int SamplesPerSegment = 32;

    int SegmentCount() const { return static_cast<int>(_points.size()) - (_closed ? 0 : 1); }
    Vector3 Point(int index) const;
    Vector3 LocalPointAt(float pathUnits) const;
    float PathUnitsAt(float distance) const;
    const std::vector<float>& Distances() const;

    std::vector<Vector3> _points{Vector3()};
    bool _closed = false;
    /// The way from the start to each sample, measured on first use.
    mutable std::vector<float> _distances;
};

} // namespace Vesperlock::Engine
