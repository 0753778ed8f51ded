#include "Engine/Render/Texture.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/MappedFile.h"
#include "Engine/Render/PackedPage.h"

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

namespace Vesperlock::Engine {
namespace {

/// Pages that unpack at once. More would take the cores that the loading itself runs on.
constexpr int UnpackingAtOnce = 2;

size_t Area(Vector2Int size) {
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
}

/// Counts the pages that are unpacking, for every run of the process alike.
struct Turns {
    std::mutex Mutex;
    std::condition_variable_any Freed;
    int Taken = 0;
};

/// Unpacks a page as soon as its turn comes, unless it is let go of or taken over before. Its file is read here too,
/// so that the loading does not wait for the disk, and mapped rather than copied, so that no memory is taken on this
/// thread.
void UnpackInTurn(const std::string& file, std::span<uint8_t> pixels, const std::string& path,
                  std::atomic<FileTexture::Ahead>& ahead, const std::stop_token& stop) {
    static Turns turns;
    std::unique_lock lock(turns.Mutex);
    if (!turns.Freed.wait(lock, stop, [] { return turns.Taken < UnpackingAtOnce; })) {
        return;
    }
    ++turns.Taken;
    lock.unlock();
    const auto giveBack = [] {
        const std::scoped_lock again(turns.Mutex);
        --turns.Taken;
        turns.Freed.notify_one();
    };
    if (auto waiting = FileTexture::Ahead::Waiting;
        !ahead.compare_exchange_strong(waiting, FileTexture::Ahead::Unpacking)) {
        giveBack();
        return;
    }
    try {
        PackedPage::Unpack(MappedFile(file, path).Bytes(), pixels, path, stop);
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
}

} // namespace

Rect Texture::Uv(Vector2 corner, Vector2 size) const {
    const Vector2 whole = Size();
    return {.Min = Vector2(corner.x, corner.y + size.y) / whole, .Size = Vector2(size.x, -size.y) / whole};
}

FileTexture::~FileTexture() {
    _stop.request_stop();
}

FileTexture::Pixels FileTexture::ReadPixels() const {
    if (!_ahead.valid()) {
        Pixels pixels = std::make_unique_for_overwrite<uint8_t[]>(ByteSize());
        UnpackHere(pixels);
        return pixels;
    }
    Pixels pixels = std::move(_aheadPixels);
    // One whose turn has not come yet is unpacked here instead, beside those that are unpacking.
    if (auto waiting = Ahead::Waiting; _aheadState.compare_exchange_strong(waiting, Ahead::TakenOver)) {
        _stop.request_stop();
        _ahead = {};
        UnpackHere(pixels);
    } else {
        std::exchange(_ahead, {}).get();
    }
    return pixels;
}

void FileTexture::UnpackAhead() {
    if (std::exchange(_isUnpackedAhead, true)) {
        return;
    }
    // A page that is missing is reported where it is drawn, as any fault of its file. Memory for the pixels is taken
    // here, on the thread that frees it once they are uploaded, so that it goes back to the system then.
    if (auto file = ContentFiles::Locate(_path)) {
        _aheadPixels = std::make_unique_for_overwrite<uint8_t[]>(ByteSize());
        _ahead = std::async(std::launch::async, UnpackInTurn, std::move(*file),
                            std::span(_aheadPixels.get(), ByteSize()), _path, std::ref(_aheadState), _stop.get_token());
    }
}

void FileTexture::UnpackHere(const Pixels& pixels) const {
    PackedPage::Unpack(ContentFiles::Read(_path), {pixels.get(), ByteSize()}, _path);
}

size_t FileTexture::ByteSize() const {
    return Area(_size) * 4;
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
