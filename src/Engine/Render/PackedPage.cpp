#include "Engine/Render/PackedPage.h"

#include "Engine/Core/Error.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

namespace Vesperlock::Engine::PackedPage {
namespace {

/// Pages are packed once, when baked, and unpack about as fast whatever the level; above 9 baking takes several times
/// as long for about 1% less.
constexpr int Level = 9;
/// The pixels of one frame: a few milliseconds' unpacking, between two looks at the stop. Frames of this size cost
/// 0.4% more than one frame for the whole page.
constexpr size_t FrameLength = 4 << 20;

using Context = std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)>;

} // namespace

std::string Pack(std::string_view pixels) {
    std::string packed;
    for (size_t start = 0; start < pixels.size(); start += FrameLength) {
        const std::string_view frame = pixels.substr(start, FrameLength);
        const size_t end = packed.size();
        packed.resize(end + ZSTD_compressBound(frame.size()));
        const size_t length = ZSTD_compress(&packed[end], packed.size() - end, frame.data(), frame.size(), Level);
        if (ZSTD_isError(length) != 0) {
            throw Error("A page of {} bytes cannot be packed: {}", pixels.size(), ZSTD_getErrorName(length));
        }
        packed.resize(end + length);
    }
    return packed;
}

void Unpack(std::string_view packed, std::span<uint8_t> pixels, std::string_view path, const std::stop_token& stop) {
    const Context context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    size_t filled = 0;
    for (size_t start = 0; start < packed.size();) {
        if (stop.stop_requested()) {
            throw Error("{} was let go of before it was unpacked", path);
        }
        const std::string_view rest = packed.substr(start);
        const size_t frame = ZSTD_findFrameCompressedSize(rest.data(), rest.size());
        if (ZSTD_isError(frame) != 0) {
            throw Error("{} is damaged: {}", path, ZSTD_getErrorName(frame));
        }
        const unsigned long long length = ZSTD_getFrameContentSize(rest.data(), frame);
        if (length == ZSTD_CONTENTSIZE_ERROR || length == ZSTD_CONTENTSIZE_UNKNOWN || length > FrameLength) {
            throw Error("{} is damaged: a frame does not say how long it is", path);
        }
        if (length > pixels.size() - filled) {
            throw Error("{} holds more than the {} bytes of pixels expected", path, pixels.size());
        }
        const size_t unpacked =
            ZSTD_decompressDCtx(context.get(), &pixels[filled], static_cast<size_t>(length), rest.data(), frame);
        if (ZSTD_isError(unpacked) != 0 || unpacked != length) {
            throw Error("{} is damaged: {}", path, ZSTD_isError(unpacked) != 0 ? ZSTD_getErrorName(unpacked) : "short");
        }
        filled += unpacked;
        start += frame;
    }
    if (filled != pixels.size()) {
        throw Error("{} holds {} bytes of pixels where {} are expected", path, filled, pixels.size());
    }
}

} // namespace Vesperlock::Engine::PackedPage
