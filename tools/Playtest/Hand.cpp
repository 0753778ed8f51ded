/*
 * Turns gestures and keys into input events and steps the driver so that the game handles them
 * before the call returns.
 */
#include "Playtest/Hand.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Playtest/Driver.h"

namespace Vesperlock::Playtest {
namespace {

constexpr int TapFrames = 2;
constexpr int StrokeFrames = 15;

} // namespace

Hand::Hand(Driver& driver) : _driver(driver) {
    // A paused game runs no frames, so its input would wait unhandled.
    if (Engine::Application::Current().IsPaused()) {
        throw Engine::Error("the game is in the background");
    }
}

void Hand::Tap(Vector2 point) const {
    Touch({{point, point}}, TapFrames);
}

void Hand::Drag(Vector2 from, Vector2 to) const {
    Touch({{from, to}}, StrokeFrames);
}

void Hand::Pinch(float factor) const {
    const Vector2 middle = Vector2(Engine::Screen::Current().Size()) / 2.0f;
    const Vector2 widest(middle.x * 0.6f, 0);
    // The wider end of the pinch spans 0.6 of the half width. On a screen 1080 wide that is 324
    // pixels from the middle: factor 2 goes from 162 to 324, factor 0.5 from 324 to 162.
    const Vector2 from = widest / std::max(factor, 1.0f);
    const Vector2 to = from * factor;
    Touch({{middle - from, middle - to}, {middle + from, middle + to}}, StrokeFrames);
}

void Hand::Touch(const std::vector<Stroke>& strokes, int frames) const {
    Engine::Input& input = Engine::Input::Current();
    for (Engine::FingerId finger = 0; finger < std::ssize(strokes); ++finger) {
        input.FingerDown(finger, strokes[finger].From);
    }
    for (int frame = 1; frame <= frames; ++frame) {
        // The game sees the fingers at rest for one frame before they move. The last move lands
        // exactly on the end point and shares the final step with the lift, so 15 frames take 16
        // steps.
        _driver.Step();
        for (Engine::FingerId finger = 0; finger < std::ssize(strokes); ++finger) {
            // A finger that stays put sends no moves, which keeps a tap a tap.
            if (const auto [from, to] = strokes[finger]; from != to) {
                input.FingerMove(finger,
                                 Engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            }
        }
    }
    for (Engine::FingerId finger = 0; finger < std::ssize(strokes); ++finger) {
        input.FingerUp(finger, strokes[finger].To);
    }
    _driver.Step();
}

void Hand::PressBack() const {
    Engine::Input::Current().PressBack();
    _driver.Step();
}

void Hand::Type(std::string text) const {
    Engine::Input::Current().TypeText(std::move(text));
    _driver.Step();
}

void Hand::Erase(int count) const {
    for (int i = 0; i < count; ++i) {
        Engine::Input::Current().PressBackspace();
    }
    _driver.Step();
}

} // namespace Vesperlock::Playtest
