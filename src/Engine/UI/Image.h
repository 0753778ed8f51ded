#pragma once

#include "Engine/UI/Graphic.h"

namespace Vesperlock::Engine {

class Sprite;

/// A fill grows from the left, from the bottom, or clockwise from the top.
enum class ImageFill { None, Horizontal, Vertical, Radial };

/// A sprite over its rectangle, sliced if it has a border; without a sprite, plain colour.
/// A sprite's pixel is a canvas unit.
class Image final : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const Engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const Engine::Sprite* sprite) { _sprite = sprite; }
    float FillAmount() const { return _fillAmount; }
    /// Kept from 0 to 1.
    void SetFillAmount(float amount);

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

private:
    void Draw(DrawList& list, Engine::Color inherited) const override;
    void DrawWhole(DrawList& list, const Rect& area) const;
    void DrawBar(DrawList& list, const Rect& area, int axis) const;
    void DrawShortened(DrawList& list, const Rect& area, int axis) const;
    float EndsLength(const Rect& area, int axis) const;
    void DrawSector(DrawList& list, const Rect& area) const;
    Vector2 NativeSize() const;

    const Engine::Sprite* _sprite = nullptr;
    /// As large as fits without distortion, centred.
    bool _keepAspect = false;
    float _borderScale = 1;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1;
    /// From the other end, or the other way round.
    bool _reverseFill = false;
};

} // namespace Vesperlock::Engine
