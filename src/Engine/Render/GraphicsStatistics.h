#pragma once

namespace Vesperlock::Engine {

struct GraphicsStatistics {
    /// In the last frame, with those into render textures.
    int DrawCalls = 0;
    int ResidentTextures = 0;
};

} // namespace Vesperlock::Engine
