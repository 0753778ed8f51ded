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
/// How much is unpacked between two looks at the stop: about a millisecond's work.
constexpr size_t Stretch = 256 * 1024;

using Context = std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)>;

} // namespace

std::string Pack(std::string_view pixels) {
    std::string packed(ZSTD_compressBound(pixels.size()), '\0');
    const size_t length = ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), Level);
    if (ZSTD_isError(length) != 0) {
        throw Error("A page of {} bytes cannot be packed: {}", pixels.size(), ZSTD_getErrorName(length));
    }
    packed.resize(length);
    return packed;
}

std::string Unpack(std::string_view packed, size_t size, std::string_view path, const std::stop_token& stop) {
    const unsigned long long recorded = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (recorded == ZSTD_CONTENTSIZE_ERROR || recorded == ZSTD_CONTENTSIZE_UNKNOWN) {
        throw Error("{} is not a packed page", path);
    }
    if (recorded != size) {
        throw Error("{} holds {} bytes of pixels where {} are expected", path, recorded, size);
    }
    std::string pixels(size, '\0');
    const Context context(ZSTD_createDCtx(), ZSTD_freeDCtx);
    ZSTD_outBuffer output{.dst = pixels.data(), .size = pixels.size(), .pos = 0};
    ZSTD_inBuffer input{.src = packed.data(), .size = 0, .pos = 0};
    // The frame is done when zstd answers 0; damage shows as an error, or as a call that gets no further.
    for (size_t left = 1; left != 0;) {
        if (stop.stop_requested()) {
            throw Error("{} was let go of before it was unpacked", path);
        }
        input.size = std::min(packed.size(), input.pos + Stretch);
        const size_t consumed = input.pos;
        const size_t produced = output.pos;
        left = ZSTD_decompressStream(context.get(), &output, &input);
        if (ZSTD_isError(left) != 0) {
            throw Error("{} is damaged: {}", path, ZSTD_getErrorName(left));
        }
        if (left != 0 && input.pos == consumed && output.pos == produced) {
            throw Error("{} is damaged: it ends too early", path);
        }
    }
    if (input.pos != packed.size() || output.pos != size) {
        throw Error("{} is damaged: it holds more than its pixels", path);
    }
    return pixels;
}

} // namespace Vesperlock::Engine::PackedPage
