#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <future>
#include <span>
#include <stop_token>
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

/// A page of an atlas, in a content file packed as `PackedPage` says. It is made while its atlas loads, behind the
/// loading screen, and its file is read and unpacked then on a thread of its own, so that the frame which first
/// draws it need not wait for that.
class FileTexture final : public Texture {
public:
    FileTexture(std::string path, Vector2Int size);
    FileTexture(const FileTexture&) = delete;
    FileTexture& operator=(const FileTexture&) = delete;
    /// Stops the unpacking, if it is still going on, within a millisecond.
    ~FileTexture() override;

    Vector2Int Size() const override { return _size; }
    /// The first call takes the pixels unpacked ahead, waiting for them if need be; any later one, after the page
    /// was let go of, unpacks them anew.
    std::string ReadPixels() const;

private:
    std::string _path;
    Vector2Int _size;
    std::stop_source _stop;
    mutable std::future<std::string> _ahead;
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
