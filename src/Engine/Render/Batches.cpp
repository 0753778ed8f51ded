/*
 * Groups shapes into draw batches while keeping overlapping ones in order. Add asks Choose for a
 * batch, then appends the shape's bounds, indices and vertices; the vertices of all batches share
 * one array. Clear resets the count but leaves the old batches in place to be refilled.
 */
#include "Engine/Render/Batches.h"

#include <algorithm>
#include <ranges>

namespace Vesperlock::Engine {
namespace {

bool Overlaps(const Batch& batch, const Rect& bounds) {
    // The batch's whole box is a cheap first test; it may span gaps where no shape lies, so the
    // shapes settle it.
    return batch.Bounds.Overlaps(bounds) &&
           std::ranges::any_of(batch.Shapes, [&](const Rect& shape) { return shape.Overlaps(bounds); });
}

/// A tint costs less than a draw call of its own, so a batch is tinted if any of its shapes is.
bool CanJoin(const BatchState& batch, BatchState shape) {
    shape.IsTinted = batch.IsTinted;
    return batch == shape;
}

Rect Union(const Rect& a, const Rect& b) {
    const Vector2 min = glm::min(a.Min, b.Min);
    return {.Min = min, .Size = glm::max(a.Max(), b.Max()) - min};
}

} // namespace

void Batches::Clear() {
    _count = 0;
    _vertices.clear();
}

void Batches::Add(const BatchState& state, std::span<const ShaderParameter> parameters, const Rect& bounds,
                  std::span<const BatchVertex> vertices, std::span<const uint16_t> indices) {
    Batch& batch = Choose(state, parameters, bounds);
    batch.State.IsTinted = batch.State.IsTinted || state.IsTinted;
    batch.Bounds = Union(batch.Bounds, bounds);
    batch.Shapes.push_back(bounds);
    for (const uint16_t index : indices) {
        // Indices come relative to the shape: with 8 vertices stored, a quad's 0 to 3 become 8 to
        // 11. This must precede the insert below, which changes the size.
        batch.Indices.push_back(static_cast<uint32_t>(_vertices.size()) + index);
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

Batch& Batches::Choose(const BatchState& state, std::span<const ShaderParameter> parameters, const Rect& bounds) {
    for (Batch& batch : std::span(_batches.data(), _count) | std::views::reverse) {
        if (CanJoin(batch.State, state) && std::ranges::equal(batch.Parameters, parameters)) {
            return batch;
        }
        // The walk goes from the newest batch back. Joining one older than a batch it overlaps
        // would put the shape underneath, so the search ends here.
        if (Overlaps(batch, bounds)) {
            break;
        }
    }
    if (_count == _batches.size()) {
        _batches.emplace_back();
    }
    Batch& batch = _batches[_count++];
    batch.State = state;
    batch.Parameters.assign(parameters.begin(), parameters.end());
    // A reused batch still holds its last contents.
    batch.Indices.clear();
    batch.Shapes.clear();
    batch.Bounds = bounds;
    return batch;
}

} // namespace Vesperlock::Engine
