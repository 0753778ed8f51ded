/*
 * Binds the three tints and the fade time to their names in the content, with a range of 0 to 10
 * seconds for the fade.
 */
#include "Engine/UI/ColorBlock.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::Engine {

void ColorBlock::Describe(Schema<ColorBlock>& schema) {
    schema.Field("normal", &ColorBlock::Normal);
    schema.Field("pressed", &ColorBlock::Pressed);
    schema.Field("disabled", &ColorBlock::Disabled);
    schema.Field("fadeDuration", &ColorBlock::FadeDuration).Range(0, 10);
}

} // namespace Vesperlock::Engine
