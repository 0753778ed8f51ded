#pragma once

#include "Baker/Art/Sprite.h"
#include "Baker/Pipeline/Files.h"

#include <optional>

namespace Vesperlock::Baker {

/// The one sprite of a plain file, or every sprite of a sheet.
std::vector<Sprite> RenderSprites(const Source& source, const std::optional<Source>& folderDefinitions);

/// Names what is installed and shapes the pictures, for cache keys.
std::string SpriteRendererIdentity();

} // namespace Vesperlock::Baker
