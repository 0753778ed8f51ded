#pragma once

#include "Engine/Render/Batches.h"

#include <glm/mat4x4.hpp>

namespace Vesperlock::Engine {

struct Vertex {
    Vector2 Position{};
    Vector2 Uv{};
    Color Tint;
};

/// A picture being put together, back to front, without GL. Shapes are given in the space of the current transform;
/// those that are out of sight or fully transparent cost nothing. Textures and materials must outlive the list.
class DrawList {
public:
    /// Empties the list, for a target of that many pixels.
    void Reset(Vector2Int targetSize);
    /// Drops what was added so far: the picture starts from this colour.
    void Clear(Color background);
    /// The part of the world that fills the target.
    void SetView(const Rect& view);
    /// A shape turned about x or y is seen from this far in front of the plane of its own origin, from the middle of
    /// the view, so that its nearer side is larger; 0, the default, draws it flat.
    void SetPerspective(float distance) { _perspective = distance; }

    /// From the space of the shapes to the world.
    void SetTransform(const glm::mat4& localToWorld);
    /// Multiplies the shapes' own colours. With `glow` 1 they add their light and hide nothing.
    void SetColor(Color color, float glow = 0);
    /// Null for plain drawing. `parameters` are laid over the material's, and are read as shapes are added. The shader
    /// gets `shapeValue` with each shape, so shapes that differ only in it can share a draw call.
    void SetMaterial(const Material* material, const ShaderParameters* parameters = nullptr, float shapeValue = 0);
    /// Hides what lies outside the upright bounds of `area`, and outside the clips pushed before.
    void PushClip(const Rect& area);
    void PopClip();

    /// A null texture is plain white. `uv.Min` belongs to the corner `area.Min`.
    void AddQuad(const Texture* texture, const Rect& area, const Rect& uv);
    /// Four corners, in order around the quad.
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
    /// Stretches the sprite, with its transparent margins, over `area`. A negative size flips it.
    void AddSprite(const Sprite& sprite, const Rect& area);
    /// Stretches only the middle. A pixel of the border is `unitsPerPixel` wide, or less if the borders would meet.
    void AddSliced(const Sprite& sprite, const Rect& area, float unitsPerPixel);

    /// Where a point of the current space falls on the target, and how many pixels a unit of that space covers.
    Vector2 ToPixels(Vector2 point) const {
        return IsTilted() ? TiltedToPixels(point) : _origin + _right * point.x + _up * point.y;
    }
    float PixelsPerUnit() const { return glm::max(glm::length(_right), glm::length(_up)); }
    /// Whether any of `area` is on the target and inside the clip.
    bool IsVisible(const Rect& area) const { return _clips.back().Overlaps(PixelBounds(area)); }

    Vector2Int TargetSize() const { return _targetSize; }
    Color Background() const { return _background; }
    const Engine::Batches& Batches() const { return _batches; }

private:
    bool IsTilted() const { return _perspective > 0 && _depth != Vector2(0); }
    Vector2 TiltedToPixels(Vector2 point) const;
    Rect PixelBounds(const Rect& area) const;
    void AddShape(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                  bool isOpaque);
    BatchState StateFor(const Texture* texture, const Rect& bounds, bool isOpaque) const;

    Vector2Int _targetSize{1};
    Color _background{0, 0, 0, 0};
    Rect _view{.Size = {1, 1}};
    Vector2 _origin{};
    Vector2 _right{1, 0};
    Vector2 _up{0, 1};
    float _perspective = 0;
    /// The current space in the world: where its origin lies, where its axes point, and how far each takes a point
    /// from the plane of the origin.
    Vector2 _worldOrigin{};
    Vector2 _worldRight{1, 0};
    Vector2 _worldUp{0, 1};
    Vector2 _depth{};
    Color _color;
    float _glow = 0;
    const Material* _material = nullptr;
    const ShaderParameters* _parameters = nullptr;
    float _shapeValue = 0;
    /// The first is the whole target.
    std::vector<Rect> _clips{Rect{}};
    std::vector<BatchVertex> _shape;
    Engine::Batches _batches;
};

} // namespace Vesperlock::Engine
