/*
 * Turns the sprites of one source file into a flat string and back. Each sprite is a raw Header,
 * then its name, then its pixels, with nothing between sprites; decoding repeats until the bytes
 * run out, so an empty list and an empty string stand for each other.
 */
#include "Baker/Art/Sprite.h"

#include <stdexcept>

namespace Vesperlock::Baker {

namespace {

// Copied to and from the bytes as it lies in memory, so it must stay trivially copyable, and a
// change to its fields or to SpriteSettings changes the format of the entries.
struct Header {
    std::size_t NameLength = 0;
    long Line = 0;
    SpriteSettings Settings;
    Rect Trimmed;
};

template <typename T>
void Append(std::string& bytes, const T* items, std::size_t count) {
    bytes.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

template <typename T>
void Take(std::string_view& bytes, T* items, std::size_t count) {
    // Checked before anything is copied, so a truncated entry throws instead of reading past its
    // end.
    const std::size_t length = count * sizeof(T);
    if (bytes.size() < length) {
        throw std::runtime_error("the bake cache holds a damaged entry: delete the cache folder");
    }
    bytes.copy(reinterpret_cast<char*>(items), length);
    bytes.remove_prefix(length);
}

} // namespace

std::string EncodeSprites(const std::vector<Sprite>& sprites) {
    std::string bytes;
    for (const Sprite& sprite : sprites) {
        const Header header{sprite.Name.size(), sprite.Line, sprite.Settings, sprite.Trimmed};
        Append(bytes, &header, 1);
        bytes += sprite.Name;
        // No pixel count is stored: decoding derives it from Trimmed, so the picture must have
        // exactly that width and height.
        Append(bytes, sprite.Picture.Pixels.data(), sprite.Picture.Pixels.size());
    }
    return bytes;
}

std::vector<Sprite> DecodeSprites(std::string_view bytes) {
    std::vector<Sprite> sprites;
    while (!bytes.empty()) {
        Header header;
        Take(bytes, &header, 1);
        Sprite sprite{.Name = std::string(header.NameLength, '\0'),
                      .Line = header.Line,
                      .Settings = header.Settings,
                      .Trimmed = header.Trimmed,
                      .Picture = Image({header.Trimmed.Width, header.Trimmed.Height})};
        Take(bytes, sprite.Name.data(), sprite.Name.size());
        Take(bytes, sprite.Picture.Pixels.data(), sprite.Picture.Pixels.size());
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

} // namespace Vesperlock::Baker
