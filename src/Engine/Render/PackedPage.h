#pragma once

#include <stop_token>
#include <string>
#include <string_view>

/// How a page of an atlas lies on disk: its premultiplied RGBA8 rows, top first, as one zstd frame that records their
/// length. The baker packs and the engine unpacks; nothing else touches the format.
namespace Vesperlock::Engine::PackedPage {

std::string Pack(std::string_view pixels);

/// The pixels of `packed`, which must be exactly `size` bytes of them; an error naming `path` says what is wrong.
/// A stop that is asked for ends the work early, with an error.
std::string Unpack(std::string_view packed, size_t size, std::string_view path, const std::stop_token& stop = {});

} // namespace Vesperlock::Engine::PackedPage
