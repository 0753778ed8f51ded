#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <atomic>
#include <future>
#include <memory>
#include <span>
#include <stop_token>
#include <vector>

namespace Vesperlock::Engine {

/// A picture to draw with. It says where its pixels come from and holds nothing of GL: the graphics context uploads
/// it on first use and lets go of it when it is destroyed. Rows run from the top, so v = 0 is the top edge.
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

/// A page of an atlas, in a content file packed as `PackedPage` says. Once the frame after its atlas loaded has begun,
/// which is behind the loading screen, its pixels unpack on a thread of their own and wait, however long, for the frame
/// that first draws it, which so need wait for them at most in part.
class FileTexture final : public Texture {
public:
    FileTexture(std::string path, Vector2Int size) : _path(std::move(path)), _size(size) {}
    FileTexture(const FileTexture&) = delete;
    FileTexture& operator=(const FileTexture&) = delete;
    /// Stops the unpacking and waits for that: a few milliseconds at most.
    ~FileTexture() override;

    Vector2Int Size() const override { return _size; }
    /// Premultiplied RGBA rows, top first.
    using Pixels = std::unique_ptr<uint8_t[]>;
    /// Where the unpacking ahead stands.
    enum class Ahead : uint8_t { Waiting, Unpacking, TakenOver };

    /// The pixels unpacked ahead, waiting for them if need be; without them, or on a later call, it unpacks them on
    /// the spot.
    Pixels ReadPixels() const;
    /// Begins to unpack the pixels ahead, once in the page's life.
    void UnpackAhead();
    /// Asks the unpacking to end, for pages that are going away together: one that waits for its turn would take the
    /// turn that another lets go of.
    void StopUnpacking() { _stop.request_stop(); }

private:
    void UnpackHere(const Pixels& pixels) const;
    size_t ByteSize() const;

    std::string _path;
    Vector2Int _size;
    bool _isUnpackedAhead = false;
    mutable std::stop_source _stop;
    mutable std::atomic<Ahead> _aheadState = Ahead::Waiting;
    mutable Pixels _aheadPixels;
    /// Destroyed first, which waits for the unpacking to end.
    mutable std::future<void> _ahead;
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
