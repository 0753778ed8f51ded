#pragma once

#include <cstdint>

namespace Vesperlock::Engine {

/// Decides which cameras draw an object and which point tests find it. Content gives the layers their names.
enum class Layer : uint8_t { Default };

struct LayerMask {
    static constexpr int Capacity = 32;

    uint32_t Bits = ~0U;

    static LayerMask Of(Layer layer) { return {1U << static_cast<unsigned>(layer)}; }
    bool Contains(Layer layer) const { return (Bits & Of(layer).Bits) != 0; }
};

} // namespace Vesperlock::Engine
