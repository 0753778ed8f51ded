/*
 * Text is laid out in pixels but its box is set in scene units. The box is multiplied by the same
 * factor that the painter's scale divides by.
 */
#include "Engine/Text/SceneLabel.h"

#include "Engine/Content/Schema.h"
#include "Engine/Text/InlinePictures.h"
#include "Engine/Text/TextPainter.h"
#include "Engine/Text/TextStyle.h"

namespace Vesperlock::Engine {
namespace {

constexpr float PixelsPerUnit = 100;

} // namespace

void SceneLabel::Describe(Schema<SceneLabel>& schema) {
    schema.Base<Renderer>();
    DescribeText(schema);
    schema.Field("color", &SceneLabel::_color);
    schema.Field("box", &SceneLabel::_box).AtLeast(0);
}

void SceneLabel::Draw(DrawList& list) const {
    // The default box of 4 by 1 is laid out as 400 by 100, with its corner at -2, -0.5.
    PaintText(list, *this, {.Corner = -_box / 2.0f, .Scale = 1 / PixelsPerUnit, .Color = Color()});
}

Vector2 SceneLabel::BoxSize() const {
    return _box * PixelsPerUnit;
}

} // namespace Vesperlock::Engine
