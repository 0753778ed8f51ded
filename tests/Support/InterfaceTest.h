#pragma once

#include "Engine/Input/Input.h"
#include "Support/RenderTest.h"

namespace Vesperlock::Tests {

/// A screen of 600 by 600 pixels, so a distance unit is 100, and a finger to work it with.
class InterfaceTest : public RenderTest {
protected:
    void SetUp() override;

    /// Loads a list of objects as the children of "Canvas", which has a unit to the pixel and a black camera.
    /// "at(x, y, width, height)" in the text stands for a rectangle counted from its parent's lower left corner.
    void LoadCanvas(std::string_view children);

    // Each of these takes frames.
    void Press(Vector2 point, Engine::FingerId finger = 0);
    void MoveTo(Vector2 point, int frames = 1);
    void Lift();
    void Tap(Vector2 point);

private:
    Vector2 _finger{};
};

} // namespace Vesperlock::Tests
