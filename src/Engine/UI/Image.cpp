#include "Engine/UI/Image.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/SpriteCutout.h"

#include <algorithm>

namespace Vesperlock::Engine {

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>();
    schema.Field("sprite", &Image::_sprite).Optional();
    schema.Field("keepAspect", &Image::_keepAspect);
    schema.Field("borderScale", &Image::_borderScale).AtLeast(0);
    schema.Field("fill", &Image::_fill);
    schema.Field("fillAmount", &Image::_fillAmount).Range(0, 1);
    schema.Field("reverseFill", &Image::_reverseFill);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; // Also for the not-a-number of 0 out of 0.
}

void Image::SetNativeSize() {
    if (_sprite != nullptr) {
        RectTransform::Of(Owner()).SetSize(NativeSize());
    }
}

void Image::Draw(DrawList& list, Engine::Color /*inherited*/) const {
    Rect area = Area();
    if (_keepAspect && _sprite != nullptr) {
        const Vector2 room = area.Size / NativeSize();
        const Vector2 size = NativeSize() * std::min(room.x, room.y);
        area = {.Min = area.Center() - size / 2.0f, .Size = size};
    }
    if (_fill == ImageFill::None || _fillAmount >= 1) {
        DrawWhole(list, area);
    } else if (_fill == ImageFill::Radial) {
        DrawSector(list, area);
    } else {
        DrawBar(list, area, _fill == ImageFill::Horizontal ? 0 : 1);
    }
}

void Image::DrawWhole(DrawList& list, const Rect& area) const {
    if (_sprite != nullptr) {
        list.AddSliced(*_sprite, area, _borderScale);
    } else {
        list.AddQuad(nullptr, area, Texture::WholeUv);
    }
}

void Image::DrawBar(DrawList& list, const Rect& area, int axis) const {
    if (_sprite == nullptr || _sprite->HasBorder()) {
        DrawShortened(list, area, axis);
        return;
    }
    Vector2 backward(0);
    backward[axis] = _reverseFill ? 1 : -1;
    SpriteCutout cutout(_sprite);
    cutout.Keep(Vector2(_reverseFill ? 1 - _fillAmount : _fillAmount), backward);
    cutout.Draw(list, area);
}

// Shortened rather than cut, so that the bar keeps both its ends. Shorter than its two ends, the bar is cut after
// all: squeezed, its rounded ends would turn into an egg.
void Image::DrawShortened(DrawList& list, const Rect& area, int axis) const {
    Rect filled = area;
    filled.Min[axis] += _reverseFill ? area.Size[axis] * (1 - _fillAmount) : 0;
    filled.Size[axis] *= _fillAmount;
    const float ends = _sprite != nullptr ? EndsLength(area, axis) : 0;
    if (filled.Size[axis] >= ends) {
        DrawWhole(list, filled);
        return;
    }
    Rect bar = filled;
    bar.Size[axis] = std::min(ends, area.Size[axis]);
    bar.Min[axis] = _reverseFill ? filled.Max()[axis] - bar.Size[axis] : filled.Min[axis];
    list.PushClip(filled);
    DrawWhole(list, bar);
    list.PopClip();
}

// How long the two ends of the sliced sprite are along the axis, drawn at the scale that the other axis gives them.
float Image::EndsLength(const Rect& area, int axis) const {
    const Vector4 border = _sprite->Border();
    const Vector2 ends(border.x + border.z, border.y + border.w);
    const int across = 1 - axis;
    const float scale = std::min(std::abs(area.Size[across]) / std::max(ends[across], 1.0f), _borderScale);
    return ends[axis] * scale;
}

void Image::DrawSector(DrawList& list, const Rect& area) const {
    const Vector2 center(0.5f);
    const float sense = _reverseFill ? 1 : -1;
    const float sweep = 360 * _fillAmount;
    // Half a turn at a time, which keeps each piece convex.
    for (const float from : {0.0f, 180.0f}) {
        if (sweep > from) {
            SpriteCutout cutout(_sprite);
            cutout.Keep(center, Rotated({0, 1}, sense * (from + 90)));
            cutout.Keep(center, Rotated({0, 1}, sense * (std::min(sweep, from + 180) - 90)));
            cutout.Draw(list, area);
        }
    }
}

Vector2 Image::NativeSize() const {
    return _sprite != nullptr ? _sprite->PixelSize() : Vector2(0);
}

} // namespace Vesperlock::Engine
