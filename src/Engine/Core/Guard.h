#pragma once

#include <exception>

namespace Vesperlock::Engine {

class Object;

/// Logs an error under the name of the object it came from; a fatal one ends the application.
void ReportError(const std::exception& error, const Object* source);

/// Runs a piece of game code on the engine's behalf: an error ends only that piece. Returns whether it succeeded.
template <class Step>
bool Guard(const Object* source, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ReportError(error, source);
        return false;
    }
}

} // namespace Vesperlock::Engine
