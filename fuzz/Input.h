#pragma once

#include "Engine/Core/Error.h"

#include <cstdint>
#include <string_view>

namespace Vesperlock::Fuzz {

/// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Whether reading bad input ends in a clear refusal, which is the right answer to it. Anything else that is thrown
/// escapes, and libFuzzer reports it.
template <class Read>
bool IsRefused(Read read) {
    try {
        read();
        return false;
    } catch (const Engine::Error&) {
        return true;
    }
}

} // namespace Vesperlock::Fuzz
