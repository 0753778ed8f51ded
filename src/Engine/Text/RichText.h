#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Vesperlock::Engine {

/// A stretch of text in one look, or one inline picture.
struct TextSpan {
    std::u32string Characters;
    /// The name of the picture, for a span that has no characters.
    std::string Picture;
    bool IsBold = false;
    std::optional<Engine::Color> Color;
};

/// Reads `<b>..</b>`, `<color=#rrggbb>..</color>` (also with alpha) and `<sprite name="Coins">`. Anything else that
/// looks like a tag is ordinary text; a tag left open lasts to the end, and one closed too often is ignored.
std::vector<TextSpan> ParseRichText(std::string_view text);

} // namespace Vesperlock::Engine
