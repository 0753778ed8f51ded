#pragma once

#include "Engine/Content/Codec.h"

namespace Vesperlock::Engine {

class Texture;

/// A picture on a page of an atlas. Sprites live for the run.
class Sprite {
public:
    /// From its line in the atlas's manifest.
    Sprite(std::string name, const Texture& page, const Node& entry);

    /// "<atlas>/<name>"
    const std::string& Name() const { return _name; }
    /// With the transparent margins that the page leaves out.
    Vector2 PixelSize() const { return _pixelSize; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// In scene units.
    Vector2 Size() const { return _pixelSize / _pixelsPerUnit; }
    /// From 0 to 1, y upward.
    Vector2 Pivot() const { return _pivot; }
    /// In scene units, around the pivot.
    Rect Bounds() const { return {.Min = -_pivot * Size(), .Size = Size()}; }
    /// The edges that slicing does not stretch: left, bottom, right and top, in pixels.
    Vector4 Border() const { return _border; }
    bool HasBorder() const { return _border != Vector4(0); }

    const Texture& Page() const { return *_page; }
    /// The part of the picture that is on the page, from 0 to 1 with y upward.
    const Rect& Trim() const { return _trim; }
    /// Where that part is on the page. `Min` belongs to its lower left corner, so the height is negative.
    const Rect& Uv() const { return _uv; }
    bool IsOpaque() const { return _isOpaque; }

private:
    std::string _name;
    const Texture* _page;
    Vector2 _pixelSize{};
    Vector2 _pivot{};
    Vector4 _border{};
    Rect _trim;
    Rect _uv;
    float _pixelsPerUnit;
    bool _isOpaque;
};

/// The sprite named "<atlas>/<name>"; null when there is none.
const Sprite* FindSprite(std::string_view name);
/// Once a frame, before it is drawn: begins to unpack ahead the pages of the atlases loaded since the last frame.
void UnpackAtlasPagesAhead();

template <>
struct Codec<const Sprite*> {
    static constexpr bool IsReference = true;

    static const Sprite* Read(const Node& node, ReadContext& context);
};

} // namespace Vesperlock::Engine
