#include "Engine/Render/Texture.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Render/PackedPage.h"

#include <algorithm>
#include <utility>

namespace Vesperlock::Engine {
namespace {

size_t Area(Vector2Int size) {
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
}

} // namespace

Rect Texture::Uv(Vector2 corner, Vector2 size) const {
    const Vector2 whole = Size();
    return {.Min = Vector2(corner.x, corner.y + size.y) / whole, .Size = Vector2(size.x, -size.y) / whole};
}

FileTexture::FileTexture(std::string path, Vector2Int size) : _path(std::move(path)), _size(size) {
    // A page that is missing is reported where it is drawn, as any fault of its file.
    if (auto file = ContentFiles::Locate(_path)) {
        _ahead = std::async(std::launch::async,
                            [file = std::move(*file), path = _path, bytes = Area(_size) * 4, stop = _stop.get_token()] {
                                return PackedPage::Unpack(ContentFiles::ReadLocated(file, path), bytes, path, stop);
                            });
    }
}

FileTexture::~FileTexture() {
    _stop.request_stop();
}

std::string FileTexture::ReadPixels() const {
    if (_ahead.valid()) {
        return std::exchange(_ahead, {}).get();
    }
    return PackedPage::Unpack(ContentFiles::Read(_path), Area(_size) * 4, _path);
}

AlphaTexture::AlphaTexture(Vector2Int size) : _size(size), _pixels(Area(size)) {}

void AlphaTexture::Write(Vector2Int corner, Vector2Int size, std::span<const uint8_t> rows) {
    const Vector2Int end = corner + size;
    if (std::min({corner.x, corner.y, size.x, size.y}) < 0 || end.x > _size.x || end.y > _size.y ||
        rows.size() < Area(size)) {
        throw Error("A block of {} by {} at {}, {} does not fit the texture", size.x, size.y, corner.x, corner.y);
    }
    for (ptrdiff_t row = 0; row < size.y; ++row) {
        std::copy_n(rows.begin() + row * size.x, size.x, _pixels.begin() + (corner.y + row) * _size.x + corner.x);
    }
    MarkChanged();
}

void AlphaTexture::Clear() {
    std::ranges::fill(_pixels, 0);
    MarkChanged();
}

} // namespace Vesperlock::Engine
