#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace Vesperlock::Baker {

/// A fault in the content, worded as "file:line: message" so that an editor can jump to it.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, std::string_view message)
        : std::runtime_error(fmt::format("{}: {}", file.string(), message)) {}

    BakeError(const std::filesystem::path& file, long line, std::string_view message)
        : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}
};

} // namespace Vesperlock::Baker
