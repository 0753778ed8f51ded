#pragma once

#include "Baker/Art/Sprite.h"
#include "Baker/Art/SvgFile.h"

namespace Vesperlock::Baker {

Size ReadSize(const SvgElement& element);

/// Lays the element's data- attributes over the defaults.
SpriteSettings ReadOptionalSettings(const SvgElement& element, SpriteSettings defaults);

/// The same for the element of a sprite, which also has a size.
SpriteSettings ReadSpriteSettings(const SvgElement& element, const SpriteSettings& defaults);

} // namespace Vesperlock::Baker
