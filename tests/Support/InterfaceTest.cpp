/*
 * Turns finger gestures into input events, each followed by a frame, over a canvas loaded from
 * text. The last place of finger 0 is kept between calls: a move starts from it and Lift ends the
 * touch there.
 */
#include "Support/InterfaceTest.h"

#include "Engine/Render/Screen.h"

#include <regex>

namespace Vesperlock::Tests {

void InterfaceTest::SetUp() {
    RenderTest::SetUp();
    Engine::Screen::Current().SetSize({600, 600});
}

void InterfaceTest::LoadCanvas(std::string_view children) {
    // The lazy groups split at the second comma: "at(10, 20, 30, 40)" gets position 10, 20 and
    // size 30, 40.
    const std::string placed = std::regex_replace(std::string(children), std::regex(R"(at\((.+?,.+?),(.+?)\))"),
                                                  "{anchor: [0, 0], pivot: [0, 0], position: [$1], size: [$2]}");
    LoadScene(R"(
- {name: Camera, position: [40, -7], Camera: {orthographicSize: 4, clearColor: "#000000"}}
- name: Canvas
  rect: {}
  Canvas: {camera: Camera}
  CanvasScaler: {referenceResolution: [600, 600]}
  CanvasHitTester: {}
  children:)" +
              placed);
    Step();
}

void InterfaceTest::Press(Vector2 point, Engine::FingerId finger) {
    // Other fingers leave the stored place alone, so MoveTo and Lift still act on finger 0.
    if (finger == 0) {
        _finger = point;
    }
    Engine::Input::Current().FingerDown(finger, point);
    Step();
}

void InterfaceTest::MoveTo(Vector2 point, int frames) {
    const Vector2 from = std::exchange(_finger, point);
    for (int frame = 1; frame <= frames; ++frame) {
        // Four frames stop at 0.25, 0.5, 0.75 and 1, so the last lands on the point itself.
        const float progress = static_cast<float>(frame) / static_cast<float>(frames);
        Engine::Input::Current().FingerMove(0, Engine::Lerp(from, point, progress));
        Step();
    }
}

void InterfaceTest::Lift() {
    Engine::Input::Current().FingerUp(0, _finger);
    Step();
}

void InterfaceTest::Tap(Vector2 point) {
    Press(point);
    Lift();
}

} // namespace Vesperlock::Tests
