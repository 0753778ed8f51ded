#include "Engine/UI/SpriteCutout.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"

namespace Vesperlock::Engine {

SpriteCutout::SpriteCutout(const Sprite* sprite)
    : _sprite(sprite), _trim(sprite != nullptr ? sprite->Trim() : Rect{.Size = {1, 1}}),
      _corners{{_trim.Min, {_trim.Max().x, _trim.Min.y}, _trim.Max(), {_trim.Min.x, _trim.Max().y}}} {}

void SpriteCutout::Keep(Vector2 point, Vector2 normal) {
    const auto corners = _corners;
    const size_t count = std::exchange(_count, 0);
    const auto add = [this](Vector2 corner) {
        if (_count < MaxCorners) {
            _corners[_count++] = corner;
        }
    };
    for (size_t index = 0; index < count; ++index) {
        const Vector2 from = corners[index];
        const Vector2 to = corners[(index + 1) % count];
        const float fromSide = glm::dot(from - point, normal);
        const float toSide = glm::dot(to - point, normal);
        if (fromSide >= 0) {
            add(from);
        }
        if (fromSide * toSide < 0) {
            add(Lerp(from, to, fromSide / (fromSide - toSide)));
        }
    }
}

void SpriteCutout::Draw(DrawList& list, const Rect& area) const {
    static constexpr std::array<uint16_t, 3 * (MaxCorners - 2)> Fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    if (_count < 3) {
        return;
    }
    const Rect uv = _sprite != nullptr ? _sprite->Uv() : Texture::WholeUv;
    std::array<Vertex, MaxCorners> vertices;
    for (size_t index = 0; index < _count; ++index) {
        vertices[index].Position = area.Min + area.Size * _corners[index];
        vertices[index].Uv = uv.Min + uv.Size * (_corners[index] - _trim.Min) / _trim.Size;
    }
    list.AddTriangles(_sprite != nullptr ? &_sprite->Page() : nullptr, std::span(vertices).first(_count),
                      std::span(Fan).first(3 * (_count - 2)));
}

} // namespace Vesperlock::Engine
