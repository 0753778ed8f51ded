/*
 * Looks for an application before asking for its environment, so that a line logged before one
 * exists still comes out.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Application.h"

#include <cstdio>

namespace Vesperlock::Engine::Log {

void Write(LogLevel level, std::string_view line) {
    if (Application::Exists() && Application::Current().Environment().Log) {
        Application::Current().Environment().Log(level, line);
        return;
    }
    fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "info", line);
}

} // namespace Vesperlock::Engine::Log
