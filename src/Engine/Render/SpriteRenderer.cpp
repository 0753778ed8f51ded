/*
 * Draws a sprite as a sliced rectangle placed by its pivot, and works out its bounds in the world.
 * Draw and Bounds both start from Area, which applies the size, the pivot and the flips.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

namespace Vesperlock::Engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("sprite", &SpriteRenderer::_sprite).Optional();
    schema.Field("color", &SpriteRenderer::_color);
    schema.Field("glow", &SpriteRenderer::_glow).Range(0, 1);
    schema.Field("flipX", &SpriteRenderer::_flipX);
    schema.Field("flipY", &SpriteRenderer::_flipY);
    schema.Field("size", &SpriteRenderer::_size);
    schema.Field("material", &SpriteRenderer::_material).Optional();
    schema.Field("parameters", &SpriteRenderer::_parameters);
}

Vector2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite != nullptr ? _sprite->Size() : Vector2(0));
}

Rect SpriteRenderer::Bounds() const {
    const Rect area = Area();
    const glm::mat4& toWorld = Transform().LocalToWorld();
    // Both sides of the rectangle add to the extent along each world axis, whatever their sign: an
    // area of 2 by 1, turned by 90 degrees, gives 1 by 2.
    const Vector2 size = glm::abs(Vector2(toWorld[0]) * area.Size.x) + glm::abs(Vector2(toWorld[1]) * area.Size.y);
    return {.Min = Vector2(Transform().ToWorld({area.Center(), 0})) - size * 0.5f, .Size = size};
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (_sprite == nullptr) {
        return;
    }
    list.SetColor(_color, _glow);
    list.SetMaterial(_material, &_parameters);
    list.AddSliced(*_sprite, Area(), 1 / _sprite->PixelsPerUnit());
}

Rect SpriteRenderer::Area() const {
    const Vector2 size = Size() * Vector2(_flipX ? -1 : 1, _flipY ? -1 : 1);
    // The pivot stays on the object when flipped: with width 2 and pivot 0.25 the area runs from
    // -0.5 to 1.5, flipped from 0.5 to -1.5.
    return {.Min = -size * (_sprite != nullptr ? _sprite->Pivot() : Vector2(0.5f)), .Size = size};
}

} // namespace Vesperlock::Engine
