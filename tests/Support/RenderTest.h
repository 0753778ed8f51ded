#pragma once

#include "Engine/Render/GraphicsContext.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Engine {
void PrintTo(const Color& color, std::ostream* stream);
}

namespace Vesperlock::Tests {

/// Matches a pixel by red, green and blue, written "#rrggbb", within a few levels.
testing::Matcher<Engine::Color> IsColor(std::string_view color);

/// An application with the engine's types that can draw. Its content lies over the shipped content.
class RenderTest : public EngineTest {
protected:
    RenderTest() { OverShippedContent = true; }
    void AddTypes() override;

    /// Draws the frame as it stands, at the size of the `Screen`.
    Engine::Picture Draw() { return Graphics().Capture(); }
    Engine::GraphicsContext& Graphics();

    /// Makes the sprite "<atlas>/sprite" from rows of letters, top first: r, g, b, w (white), k (black) and
    /// . (transparent). Each letter is 10 by 10 pixels. `settings` is a YAML map laid over the manifest's entry.
    void WriteSprite(std::string_view atlas, const std::vector<std::string_view>& rows,
                     std::string_view settings = "{}") const;

private:
    std::optional<Engine::GraphicsContext> _graphics;
};

} // namespace Vesperlock::Tests
