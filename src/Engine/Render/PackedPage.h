#pragma once

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>

/// How a page of an atlas lies on disk: its premultiplied RGBA8 rows, top first, as zstd frames of 4 MiB of them at
/// most, each recording its length, one after another. The baker packs and the engine unpacks; nothing else touches
/// the format.
namespace Vesperlock::Engine::PackedPage {

std::string Pack(std::string_view pixels);

/// Fills `pixels` from `packed`, which must hold exactly as many bytes of them; an error naming `path` says what is
/// wrong. A stop that is asked for ends the work between two frames, with an error.
void Unpack(std::string_view packed, std::span<uint8_t> pixels, std::string_view path,
            const std::stop_token& stop = {});

} // namespace Vesperlock::Engine::PackedPage
