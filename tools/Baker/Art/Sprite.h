#pragma once

#include "Baker/Art/Image.h"

#include <array>
#include <string>
#include <string_view>

namespace Vesperlock::Baker {

struct SpriteSettings {
    Size Untrimmed;
    std::array<float, 2> Pivot{0.5f, 0.5f};
    /// Left, bottom, right, top.
    std::array<int, 4> Border{};
    float PixelsPerUnit = 100;
};

struct Sprite {
    /// Without the atlas.
    std::string Name;
    /// Where its source file declares it.
    long Line = 0;
    SpriteSettings Settings;
    /// Where the picture lies in the untrimmed one.
    Rect Trimmed;
    Image Picture{Size{}};
};

/// The form in which the cache holds the sprites of one source file.
std::string EncodeSprites(const std::vector<Sprite>& sprites);
std::vector<Sprite> DecodeSprites(std::string_view bytes);

} // namespace Vesperlock::Baker
