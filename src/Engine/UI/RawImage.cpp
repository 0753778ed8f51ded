/*
 * Draws a chosen part of a texture as one quad over the graphic's rectangle, in the colour and
 * material that Paint has already set.
 */
#include "Engine/UI/RawImage.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Texture.h"

namespace Vesperlock::Engine {

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Base<Graphic>();
    schema.Field("texture", &RawImage::_texture).Optional();
    schema.Field("part", &RawImage::_part).Range(0, 1);
}

void RawImage::Draw(DrawList& list, Engine::Color /*inherited*/) const {
    if (_texture != nullptr) {
        constexpr Rect Whole = Engine::Texture::WholeUv;
        // The part is a fraction of the whole texture's coordinates: 0.5, 0, 0.5, 1 starts halfway
        // along the width and covers the right half.
        const Rect uv{.Min = Whole.Min + Whole.Size * Vector2(_part), .Size = Whole.Size * Vector2(_part.z, _part.w)};
        list.AddQuad(_texture, Area(), uv);
    }
}

} // namespace Vesperlock::Engine
