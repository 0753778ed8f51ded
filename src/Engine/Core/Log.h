#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

namespace Vesperlock::Engine {

enum class LogLevel { Information, Error };

namespace Log {

/// Hands a line to the environment's log, or to standard error when there is none.
void Write(LogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Information, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
} // namespace Vesperlock::Engine
