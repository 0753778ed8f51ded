/*
 * Paints a laid-out text as coats of the same glyphs, one over the other: shadow, outline,
 * letters, and then the pictures. PaintText chooses the coats, and Painter turns places in the
 * layout into quads for the draw list. The shader fills each glyph as far beyond its edge as the
 * coat asks, so one distance field in the atlas serves all coats.
 */
#include "Engine/Text/TextPainter.h"

#include "Engine/Core/RunState.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Text/DistanceField.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/InlinePictures.h"
#include "Engine/Text/TextBlock.h"
#include "Engine/Text/TextLayout.h"

namespace Vesperlock::Engine {
namespace {

// An alpha of 0.5 in the field is the glyph's edge: with no spread the depth is 0 there and the
// tint is halved. The factor 0.7071 evens out the sum over two axes, so an unturned, evenly scaled
// glyph gets a blur one pixel wide.
constexpr const char* GlyphShader = R"(
uniform float _Reach;  // of the distance field, in texels

// The shape's value is how far beyond its edge the glyph is filled, in texels, so that all coats share a draw call.
void main() {
    float spread = shapeValue;
    vec2 texel = uv * vec2(textureSize(_MainTex, 0));
    float texelsPerPixel = length(vec4(dFdx(texel), dFdy(texel))) * 0.7071;
    float depth = (texture(_MainTex, uv).a * 2.0 - 1.0) * _Reach + spread;
    // Tiny text keeps its blur within the field, or each glyph's quad would show as a faint box.
    float blur = min(texelsPerPixel, 2.0 * (_Reach - spread));
    result = tint * clamp(depth / blur + 0.5, 0.0, 1.0);
}
)";

// The braces make a float of the reach before the division.
constexpr float ReachInEms = float{DistanceField::Reach} / DistanceField::TexelsPerEm;

struct Resources {
    Resources() { GlyphMaterial.Parameters().Set("_Reach", float{DistanceField::Reach}); }

    GlyphAtlas Atlas;
    Material GlyphMaterial{GlyphShader};
};

/// One coat of paint over all the glyphs. Lengths are in ems.
struct Coat {
    Engine::Color Color;
    float Spread = 0;
    Vector2 Offset{};
    // Set for the letters alone, so a colour tag leaves shadow and outline as they are.
    bool FollowsTags = false;
};

// Cuts the share off each side: 0.1 of a width of 10 leaves 1 to 9. Area and texture must be cut
// by the same share, or the glyph would be stretched.
Rect Inset(const Rect& rect, Vector2 share) {
    return {.Min = rect.Min + rect.Size * share, .Size = rect.Size * (1.0f - 2.0f * share)};
}

class Painter {
public:
    // Keeps references, so layout and placement must outlive it. An em is in the draw list's
    // units: size 40 at scale 0.01 gives 0.4.
    Painter(DrawList& list, const TextLayout& layout, const TextPlacement& placement)
        : _list(list), _layout(layout), _placement(placement), _em(layout.Size * placement.Scale) {}

    void PaintGlyphs(const Coat& coat) const {
        auto& resources = RunState<Resources>();
        _list.SetMaterial(&resources.GlyphMaterial, nullptr, coat.Spread * DistanceField::TexelsPerEm);
        // The part of the field's margin that this coat leaves clear is not worth shading.
        const float pixel = 1 / (_em * _list.PixelsPerUnit());
        // One pixel is left over for the smooth edge. Where spread and pixel use up the reach, the
        // quad stays whole.
        const float unused = std::max(ReachInEms - coat.Spread - pixel, 0.0f);

        for (const auto& [glyph, position] : _layout.Glyphs) {
            // Pictures and line feeds have no font and are passed over.
            const auto* entry = glyph->Font != nullptr ? &resources.Atlas.Get(*glyph->Font, glyph->Index) : nullptr;
            if (entry == nullptr || entry->Page == nullptr) {
                continue;
            }
            const Rect area{Place(position) + (entry->Bounds.Min + coat.Offset) * _em, entry->Bounds.Size * _em};
            // Taken for each axis, as glyphs are seldom square: 0.05 of a quad of 0.5 by 1 em is
            // 0.1 across and 0.05 up.
            const Vector2 share = unused / entry->Bounds.Size;
            AddQuad(*entry->Page, Inset(area, share), Inset(entry->Uv, share),
                    coat.FollowsTags ? glyph->Span->Color.value_or(coat.Color) : coat.Color);
        }
        // Pictures and whatever is drawn next must not go through the glyph shader.
        _list.SetMaterial(nullptr);
    }

    void PaintPictures(const InlinePictures& pictures) const {
        for (const auto& [glyph, position] : _layout.Glyphs) {
            const Sprite* sprite = glyph->Span->Picture.empty() ? nullptr : pictures.Find(glyph->Span->Picture);
            // An unknown picture leaves a gap, since the layout has already given it its advance.
            if (sprite == nullptr) {
                continue;
            }
            // What is on the page, without the sprite's margins, fills the square.
            const Vector2 shape = sprite->PixelSize() * sprite->Trim().Size;
            // The longer side fills the square and the other keeps the proportion: 64 by 32 at an
            // em of 40 becomes 46 by 23.
            const Vector2 size = shape * (ShapedText::PictureSize * _em / std::max(shape.x, shape.y));
            AddQuad(sprite->Page(), {Place(position) - size / 2.0f, size}, sprite->Uv(), {});
        }
    }

private:
    Vector2 Place(Vector2 position) const { return _placement.Corner + position * _placement.Scale; }

    void AddQuad(const Texture& page, const Rect& area, const Rect& uv, Color color) const {
        // The placement's alpha fades all coats and pictures alike: an outline of 0.5 in a label
        // at 0.5 is drawn at 0.25.
        const Color tint = color.WithAlpha(color.A * _placement.Color.A);
        const auto at = [&](Vector2 corner) {
            return Vertex{area.Min + area.Size * corner, uv.Min + uv.Size * corner, tint};
        };
        _list.AddQuad(&page, {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})});
    }

    DrawList& _list;
    const TextLayout& _layout;
    const TextPlacement& _placement;
    float _em;
};

} // namespace

void PaintText(DrawList& list, const TextBlock& text, const TextPlacement& placement) {
    // Leaves before any layout is made, and keeps PaintGlyphs from dividing by zero pixels per
    // unit.
    if (text.Text().empty() || placement.Color.A <= 0 || list.PixelsPerUnit() <= 0) {
        return;
    }
    const TextLook look = text.Look();
    const Painter painter(list, text.Layout(), placement);
    if (look.Shadow.Color.A > 0) {
        // Spread by the outline's width, so that the shadow is that of the outlined letter.
        painter.PaintGlyphs({.Color = look.Shadow.Color, .Spread = look.Outline.Width, .Offset = look.Shadow.Offset});
    }
    if (look.Outline.Width > 0) {
        painter.PaintGlyphs({.Color = look.Outline.Color, .Spread = look.Outline.Width});
    }
    // AddQuad multiplies by the placement's alpha, so it is set to 1 here; otherwise 0.5 would
    // count twice and give 0.25.
    painter.PaintGlyphs({.Color = placement.Color.WithAlpha(1), .FollowsTags = true});
    if (look.Pictures != nullptr) {
        painter.PaintPictures(*look.Pictures);
    }
}

} // namespace Vesperlock::Engine
