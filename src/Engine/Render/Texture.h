#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <span>
#include <vector>

namespace Vesperlock::Engine {

/// A picture to draw with. It says where its pixels come from and holds nothing of GL: the graphics context uploads
/// it on first use and lets go of it when it is long unused. Rows run from the top, so v = 0 is the top edge.
class Texture : public Asset {
public:
    /// The texture coordinates that show all of a texture upright.
    static constexpr Rect WholeUv{.Min = {0, 1}, .Size = {1, -1}};

    virtual Vector2Int Size() const = 0;
    /// Changes whenever the pixels do.
    uint64_t Revision() const { return _revision; }

    /// The texture coordinates that show a block of pixels upright; `corner` is its upper left one.
    Rect Uv(Vector2 corner, Vector2 size) const;

protected:
    void MarkChanged() { ++_revision; }

private:
    uint64_t _revision = 1;
};

/// A content file of premultiplied RGBA rows.
class FileTexture final : public Texture {
public:
    FileTexture(std::string path, Vector2Int size) : _path(std::move(path)), _size(size) {}

    Vector2Int Size() const override { return _size; }
    std::string ReadPixels() const;

private:
    std::string _path;
    Vector2Int _size;
};

/// One byte a pixel, written at run time and drawn as white with that alpha. It starts transparent.
class AlphaTexture final : public Texture {
public:
    explicit AlphaTexture(Vector2Int size);

    Vector2Int Size() const override { return _size; }
    std::span<const uint8_t> Pixels() const { return _pixels; }

    /// Copies `size.y` rows of `size.x` bytes to the block whose upper left pixel is `corner`.
    void Write(Vector2Int corner, Vector2Int size, std::span<const uint8_t> rows);
    void Clear();

private:
    Vector2Int _size;
    std::vector<uint8_t> _pixels;
};

} // namespace Vesperlock::Engine
