#pragma once

#include "Engine/Render/Material.h"

namespace Vesperlock::Engine {

/// A vertex as the shaders get it.
struct BatchVertex {
    /// In the target's pixels, y upward.
    Vector2 Position;
    Vector2 Uv;
    Vector2 Local;
    std::array<uint8_t, 4> Tint;
    float ShapeValue = 0;
};

/// What triangles must share to be drawn with one call.
struct BatchState {
    /// Plain white when null.
    const Engine::Texture* Texture = nullptr;
    const Engine::Material* Material = nullptr;
    Engine::Blend Blend = Blend::Over;
    /// Without a material: whether the shader has to apply the vertices' tint.
    bool IsTinted = true;
    /// In the target's pixels.
    std::optional<Rect> Clip;

    bool operator==(const BatchState&) const = default;
};

struct Batch {
    BatchState State;
    /// Laid over the material's own.
    std::vector<ShaderParameter> Parameters;
    std::vector<uint32_t> Indices;
    /// The bounds of each shape, and of all of them.
    std::vector<Rect> Shapes;
    Rect Bounds;
};

/// Sorts shapes into as few batches as it can: a shape joins an earlier batch of its kind unless it overlaps
/// something drawn since. Its memory is kept from frame to frame.
class Batches {
public:
    std::span<const Batch> All() const { return {_batches.data(), _count}; }
    std::span<const BatchVertex> Vertices() const { return _vertices; }

    void Clear();
    void Add(const BatchState& state, std::span<const ShaderParameter> parameters, const Rect& bounds,
             std::span<const BatchVertex> vertices, std::span<const uint16_t> indices);

private:
    Batch& Choose(const BatchState& state, std::span<const ShaderParameter> parameters, const Rect& bounds);

    std::vector<Batch> _batches;
    size_t _count = 0;
    std::vector<BatchVertex> _vertices;
};

} // namespace Vesperlock::Engine
