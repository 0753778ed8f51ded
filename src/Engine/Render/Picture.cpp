/*
 * Reads single pixels of a picture and encodes the whole as PNG or JPG. Both encoders hand their
 * output in chunks to one callback, which gathers it in a string; SavePng writes that string to a
 * file. A failed step becomes an Error.
 */
#include "Engine/Render/Picture.h"

#include "Engine/Core/Error.h"

#include <stb_image_write.h>

#include <fstream>

namespace Vesperlock::Engine {
namespace {

constexpr int JpgQuality = 90;

// `bytes` must point to a std::string, which grows by each chunk.
void Append(void* bytes, void* data, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::vector<uint8_t> WithoutAlpha(const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> colors;
    colors.reserve(pixels.size());
    for (size_t index = 0; index < pixels.size(); ++index) {
        // Drops bytes 3, 7, 11 and so on, the fourth of each pixel.
        if (index % 4 != 3) {
            colors.push_back(pixels[index]);
        }
    }
    return colors;
}

} // namespace

Color Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= Size.x || y >= Size.y) {
        throw Error("The pixel {}, {} is outside the picture", x, y);
    }
    // Rows are stored from the top but y counts from the bottom: in a picture 4 wide and 3 high,
    // pixel 1, 0 is number (3 - 1 - 0) * 4 + 1 = 9, at byte 36.
    const uint8_t* pixel = &Pixels[static_cast<size_t>((Size.y - 1 - y) * Size.x + x) * 4];
    const Vector4 channels = Vector4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
    return {channels.x, channels.y, channels.z, channels.w};
}

std::string Picture::EncodePng() const {
    std::string bytes;
    if (stbi_write_png_to_func(Append, &bytes, Size.x, Size.y, 3, WithoutAlpha(Pixels).data(), 0) == 0) {
        throw Error("Cannot encode a picture as PNG");
    }
    return bytes;
}

std::string Picture::EncodeJpg() const {
    std::string bytes;
    // The JPG encoder skips the fourth channel itself, so the pixels need no copy without alpha.
    if (stbi_write_jpg_to_func(Append, &bytes, Size.x, Size.y, 4, Pixels.data(), JpgQuality) == 0) {
        throw Error("Cannot encode a picture as JPG");
    }
    return bytes;
}

void Picture::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the condition also catches errors that show only when the buffer is written
    // out.
    if (!(file << EncodePng() << std::flush)) {
        throw Error("Cannot write {}", path);
    }
}

} // namespace Vesperlock::Engine
