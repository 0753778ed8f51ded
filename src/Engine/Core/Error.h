#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace Vesperlock::Engine {

/// A failure of program or data integrity. It ends the step or routine that raised it; the frame goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A failure the game cannot go on from, such as an unreadable save. Its message is for the player.
class FatalError final : public Error {
public:
    using Error::Error;
};

} // namespace Vesperlock::Engine
