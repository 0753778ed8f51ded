#pragma once

#include "Baker/Art/Drawing.h"
#include "Baker/Art/Sprite.h"

namespace Vesperlock::Baker {

/// The one sprite of a plain file, or every sprite of a sheet.
std::vector<Sprite> RenderSprites(const Drawing& drawing, const DrawingsByName& borrowed);

/// Names what is installed and shapes the pictures, for cache keys.
std::string SpriteRendererIdentity();

} // namespace Vesperlock::Baker
