/*
 * Turns a position along a smooth curve into a point in world space. PointAt brings the position
 * into range, then turns a share of the whole into a distance and a distance into path units, in
 * which the curve itself is worked out. Distances come from a table of samples that is filled on
 * first use and then kept, so the points and the closed flag must be in place before that.
 */
#include "Engine/Animation/SplinePath.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Vesperlock::Engine {

void SplinePath::Describe(Schema<SplinePath>& schema) {
    schema.Field("points", &SplinePath::_points).Required();
    schema.Field("closed", &SplinePath::_closed);
    schema.Expect("one point or more", [](const SplinePath& path) { return !path._points.empty(); });
}

float SplinePath::MaxPosition(PositionUnits units) const {
    if (units == PositionUnits::Normalized) {
        return 1;
    }
    return units == PositionUnits::Distance ? Distances().back() : static_cast<float>(SegmentCount());
}

float SplinePath::Standardize(float position, PositionUnits units) const {
    const float max = MaxPosition(units);
    // A closed path whose points coincide has length 0, and the test of max avoids dividing by it.
    // With max 4, -0.5 wraps to 3.5 and 4 wraps to 0.
    if (_closed && max > 0) {
        position -= max * std::floor(position / max);
    }
    return std::clamp(position, 0.0f, max);
}

Vector3 SplinePath::PointAt(float position, PositionUnits units) const {
    position = Standardize(position, units);
    if (units == PositionUnits::Normalized) {
        position *= MaxPosition(PositionUnits::Distance);
    }
    return Transform().ToWorld(LocalPointAt(units == PositionUnits::PathUnits ? position : PathUnitsAt(position)));
}

// LocalPointAt also asks for the points around a segment, so the index can be -1 or lie past the
// end. A closed path goes round; an open one repeats its end point.
Vector3 SplinePath::Point(int index) const {
    const int count = static_cast<int>(_points.size());
    return _points[_closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

// A Catmull-Rom curve: at each point it heads the way from the point before to the point after.
Vector3 SplinePath::LocalPointAt(float pathUnits) const {
    const int segment = static_cast<int>(pathUnits);
    const float t = pathUnits - static_cast<float>(segment);
    const Vector3 from = Point(segment);
    const Vector3 to = Point(segment + 1);
    const Vector3 leaving = (to - Point(segment - 1)) / 2.0f;
    const Vector3 arriving = (Point(segment + 2) - from) / 2.0f;
    return Lerp(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

float SplinePath::PathUnitsAt(float distance) const {
    const std::vector<float>& distances = Distances();
    // The table starts at 0 and the distance is not negative, so there is a sample before this
    // one, and it is strictly smaller, which keeps the divisor below above zero. Halfway from
    // sample 40 to 41 gives 40.5 / 32, about 1.27 path units.
    const auto after = std::upper_bound(distances.begin(), distances.end(), distance);
    if (after == distances.end()) {
        return static_cast<float>(SegmentCount());
    }
    const auto before = after - 1;
    const float share = (distance - *before) / (*after - *before);
    return (static_cast<float>(before - distances.begin()) + share) / SamplesPerSegment;
}

const std::vector<float>& SplinePath::Distances() const {
    if (_distances.empty()) {
        float distance = 0;
        Vector3 last = _points.front();
        // Adds up straight steps between samples, both ends included: three points on an open path
        // make 2 * 32 + 1 = 65 entries.
        for (int sample = 0; sample <= SegmentCount() * SamplesPerSegment; ++sample) {
            const Vector3 point = LocalPointAt(static_cast<float>(sample) / SamplesPerSegment);
            distance += glm::distance(std::exchange(last, point), point);
            _distances.push_back(distance);
        }
    }
    return _distances;
}

} // namespace Vesperlock::Engine
