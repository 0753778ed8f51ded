/*
 * Turns shapes given in a local space into vertices in target pixels and sorts them into batches,
 * without calling GL. The view, transform, colour, material and clip are kept as current state,
 * and each shape is added under the state of that moment. The Add methods end in AddShape, which
 * drops what cannot be seen, converts the vertices and hands them to the batches with the state
 * that StateFor picks. Clips are stored in target pixels, so a later change of transform does not
 * move them. The view has to be set before the transform, because the transform is worked out from
 * it.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <initializer_list>

namespace Vesperlock::Engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must come in
// order around the quad.
constexpr std::array<uint16_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr std::array<uint8_t, 4> White{255, 255, 255, 255};
/// From this share of the target on, an opaque shape is worth a draw call of its own without blending, and one without
/// tint is drawn without it unless its batch needs it for others.
constexpr float LargeShare = 0.1f;

// Two triangles for each of the nine cells in a grid of 4 by 4 points. A cell is named by its
// first point; 3 and 7 are skipped because they end a row. Cell 5 gives 5, 6, 10 and 5, 10, 9.
constexpr auto SlicedIndices = [] {
    std::array<uint16_t, 54> indices{};
    auto* next = indices.begin();
    for (const int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        for (const int corner : {0, 1, 5, 0, 5, 4}) {
            *next++ = static_cast<uint16_t>(cell + corner);
        }
    }
    return indices;
}();

std::array<Vertex, 4> Corners(const Rect& area, const Rect& uv) {
    const auto at = [&](Vector2 corner) { return Vertex{area.Min + area.Size * corner, uv.Min + uv.Size * corner}; };
    return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

// Needs at least one point, since the first one seeds both limits. The size comes out positive or
// zero even for a flipped shape.
template <class Points>
Rect BoundsOf(const Points& points) {
    Vector2 min = points.front().Position;
    Vector2 max = min;
    for (const auto& point : points) {
        min = glm::min(min, point.Position);
        max = glm::max(max, point.Position);
    }
    return {.Min = min, .Size = max - min};
}

// Holds if taking the inner limits into account moves neither outer limit, so touching edges count
// as enclosed.
bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::min(outer.Min, inner.Min) == outer.Min && glm::max(outer.Max(), inner.Max()) == outer.Max();
}

// Glow lowers only the alpha that is written, not the light. Red 1, green 0.5 and alpha 0.5 become
// 128, 64, 0, 128 without glow and 128, 64, 0, 0 with full glow, which blending then purely adds.
// The 0.5 rounds, as the conversion to bytes cuts off.
std::array<uint8_t, 4> Premultiplied(Color color, float glow) {
    const float alpha = std::clamp(color.A, 0.0f, 1.0f);
    const Vector4 channels = glm::clamp(Vector4(color.R, color.G, color.B, 1 - glow), 0.0f, 1.0f) * alpha;
    const glm::vec<4, uint8_t> bytes(channels * 255.0f + 0.5f);
    return {bytes.x, bytes.y, bytes.z, bytes.w};
}

} // namespace

// The target size comes first, since SetView divides by the view's size to scale up to it. The
// view starts as large as the target, so one unit is one pixel.
void DrawList::Reset(Vector2Int targetSize) {
    _targetSize = targetSize;
    _clips.assign(1, Rect{.Size = targetSize});
    Clear({0, 0, 0, 0});
    SetView(_clips.front());
    SetPerspective(0);
    SetColor({});
    SetMaterial(nullptr);
}

void DrawList::Clear(Color background) {
    _background = background;
    _batches.Clear();
}

// Goes back to the identity, because the pixel axes depend on the view and would otherwise be
// stale. Any transform has to be set again afterwards.
void DrawList::SetView(const Rect& view) {
    _view = view;
    SetTransform(glm::mat4(1));
}

// The first two columns are the shape's axes; their z parts matter only under perspective. With a
// target 800 pixels wide and a view 20 units wide, the scale is 40, so a point 3 units right of
// the view's edge lands at pixel 120.
void DrawList::SetTransform(const glm::mat4& localToWorld) {
    const Vector2 scale = Vector2(_targetSize) / _view.Size;
    _worldRight = Vector2(localToWorld[0]);
    _worldUp = Vector2(localToWorld[1]);
    _worldOrigin = Vector2(localToWorld[3]);
    _depth = {localToWorld[0].z, localToWorld[1].z};
    _right = _worldRight * scale;
    _up = _worldUp * scale;
    _origin = (_worldOrigin - _view.Min) * scale;
}

Vector2 DrawList::TiltedToPixels(Vector2 point) const {
    const Vector2 eye = _view.Center();
    const Vector2 world = _worldOrigin + _worldRight * point.x + _worldUp * point.y;
    // Nothing comes nearer than a tenth of the distance, so nothing passes behind the eye.
    const float depth = glm::max(glm::dot(_depth, point), -0.9f * _perspective);
    // With a perspective of 10, a point 10 behind the plane is drawn at half its distance from the
    // eye, and one 5 in front at twice.
    const Vector2 seen = eye + (world - eye) * (_perspective / (_perspective + depth));
    return (seen - _view.Min) * (Vector2(_targetSize) / _view.Size);
}

void DrawList::SetColor(Color color, float glow) {
    _color = color;
    _glow = glow;
}

// An idle material counts as none, and its parameters and shape value are dropped with it, so that
// such shapes do not differ from plain ones.
void DrawList::SetMaterial(const Material* material, const ShaderParameters* parameters, float shapeValue) {
    _material = material != nullptr && !material->IsIdle(parameters) ? material : nullptr;
    _parameters = _material != nullptr ? parameters : nullptr;
    _shapeValue = _material != nullptr ? shapeValue : 0;
}

// Each clip is cut to the one below it, so the last alone decides what shows. Clips without
// overlap, such as 0 to 100 and then 120 to 150, would give a size of -20; it is raised to 0,
// which AddShape rejects.
void DrawList::PushClip(const Rect& area) {
    const Rect bounds = PixelBounds(area);
    const Vector2 min = glm::max(glm::round(bounds.Min), _clips.back().Min);
    const Vector2 max = glm::min(glm::round(bounds.Max()), _clips.back().Max());
    _clips.push_back({.Min = min, .Size = glm::max(max - min, 0.0f)});
}

void DrawList::PopClip() {
    // The first clip is the target itself and must stay, since the last entry is read without a
    // check.
    if (_clips.size() == 1) {
        throw Error("There is no clip to pop");
    }
    _clips.pop_back();
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Rect& uv) {
    AddQuad(texture, Corners(area, uv));
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    AddTriangles(texture, corners, QuadIndices);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices) {
    AddShape(texture, vertices, indices, false);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area) {
    // The trim is a share of the whole picture: with a start of 0.25 and a size of 0.5, an area
    // from 10 to 18 is drawn from 12 to 16.
    const Rect trimmed{.Min = area.Min + area.Size * sprite.Trim().Min, .Size = area.Size * sprite.Trim().Size};
    AddShape(&sprite.Page(), Corners(trimmed, sprite.Uv()), QuadIndices, sprite.IsOpaque());
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& area, float unitsPerPixel) {
    if (!sprite.HasBorder()) {
        AddSprite(sprite, area);
        return;
    }
    const Vector2 low(sprite.Border().x, sprite.Border().y);
    const Vector2 high(sprite.Border().z, sprite.Border().w);
    // Borders of 10 and 10 pixels in a width of 12 get 0.6 units a pixel at most, so they just
    // meet. The lower limit of 1 avoids dividing by zero, and the sign carries a flip over to the
    // borders.
    const Vector2 scale =
        glm::sign(area.Size) * glm::min(glm::abs(area.Size) / glm::max(low + high, 1.0f), unitsPerPixel);
    const Rect& uv = sprite.Uv();
    const Vector2 texel = uv.Size / sprite.PixelSize();
    const std::array lines{area.Min, area.Min + low * scale, area.Max() - high * scale, area.Max()};
    const std::array uvLines{uv.Min, uv.Min + low * texel, uv.Max() - high * texel, uv.Max()};

    std::array<Vertex, 16> grid;
    // Row by row, as SlicedIndices expects: point 6 is column 2 of row 1.
    for (size_t index = 0; index < grid.size(); ++index) {
        const size_t column = index % 4;
        const size_t row = index / 4;
        grid[index] = {.Position = {lines[column].x, lines[row].y}, .Uv = {uvLines[column].x, uvLines[row].y}};
    }
    AddShape(&sprite.Page(), grid, SlicedIndices, sprite.IsOpaque());
}

// Perspective bends the proportions, so a tilted area needs all four corners. Otherwise the centre
// and the reach of both axes are enough: an area of 4 by 2 turned by a right angle measures 2 by
// 4.
Rect DrawList::PixelBounds(const Rect& area) const {
    if (IsTilted()) {
        Vector2 low = ToPixels(area.Min);
        Vector2 high = low;
        for (const Vector2 corner :
             {Vector2(area.Max().x, area.Min.y), area.Max(), Vector2(area.Min.x, area.Max().y)}) {
            low = glm::min(low, ToPixels(corner));
            high = glm::max(high, ToPixels(corner));
        }
        return {.Min = low, .Size = high - low};
    }
    const Vector2 size = glm::abs(_right * area.Size.x) + glm::abs(_up * area.Size.y);
    return {.Min = ToPixels(area.Center()) - size * 0.5f, .Size = size};
}

void DrawList::AddShape(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                        bool isOpaque) {
    if (indices.empty() || _color.A <= 0) {
        return;
    }
    const Rect area = BoundsOf(vertices);
    const Rect bounds = PixelBounds(area);
    const Rect& clip = _clips.back();
    // Must come before the vertices are made, which divides by the area's size.
    if (area.Size.x * area.Size.y == 0 || clip.Size.x * clip.Size.y == 0 || !clip.Overlaps(bounds)) {
        return;
    }
    // Kept between calls to reuse its memory. It has to be filled before StateFor runs, which
    // looks at the tints in it.
    _shape.clear();
    for (const Vertex& vertex : vertices) {
        _shape.push_back({.Position = ToPixels(vertex.Position),
                          .Uv = vertex.Uv,
                          .Local = (vertex.Position - area.Min) / area.Size,
                          .Tint = Premultiplied(vertex.Tint * _color, _glow),
                          .ShapeValue = _shapeValue});
    }
    const auto parameters = _parameters != nullptr ? _parameters->All() : std::span<const ShaderParameter>();
    _batches.Add(StateFor(texture, bounds, isOpaque), parameters, bounds, _shape, indices);
}

BatchState DrawList::StateFor(const Texture* texture, const Rect& bounds, bool isOpaque) const {
    BatchState state{.Texture = texture, .Material = _material};
    // A clip that cuts nothing is left out, so the state stays equal to that of an unclipped
    // shape.
    if (_clips.size() > 1 && !Encloses(_clips.back(), bounds)) {
        state.Clip = _clips.back();
    }
    if (_material != nullptr) {
        state.Blend = _material->Blend();
    } else if (bounds.Size.x * bounds.Size.y >= LargeShare * static_cast<float>(_targetSize.x * _targetSize.y)) {
        // Reached from 207360 pixels on if the target is 1920 by 1080. Tints are compared as
        // bytes, after rounding.
        state.IsTinted = std::ranges::any_of(_shape, [](const BatchVertex& vertex) { return vertex.Tint != White; });
        // Replacing also writes alpha, so it needs full alpha and no glow. AddTriangles passes
        // false for isOpaque, so tints of single vertices still blend.
        state.Blend = isOpaque && _color.A >= 1 && _glow == 0 ? Blend::Replace : Blend::Over;
    }
    return state;
}

} // namespace Vesperlock::Engine
