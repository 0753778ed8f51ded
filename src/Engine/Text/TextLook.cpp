#include "Engine/Text/TextLook.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::Engine {

void TextOutline::Describe(Schema<TextOutline>& schema) {
    // What the glyphs' distance fields reach, less room for a smooth edge.
    constexpr double MaxWidth = 0.14;
    schema.Field("color", &TextOutline::Color);
    schema.Field("width", &TextOutline::Width).Range(0, MaxWidth).Required();
}

void TextShadow::Describe(Schema<TextShadow>& schema) {
    schema.Field("color", &TextShadow::Color).Required();
    schema.Field("offset", &TextShadow::Offset);
}

} // namespace Vesperlock::Engine
