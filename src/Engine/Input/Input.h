#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Math.h"

#include <span>
#include <string>
#include <vector>

namespace Vesperlock::Engine {

using FingerId = int64_t;

enum class TouchPhase { Down, Move, Up, Cancel };

struct Touch {
    FingerId Finger = 0;
    TouchPhase Phase = TouchPhase::Down;
    /// Screen pixels from the lower left corner.
    Vector2 Position{};
};

/// Steps of the wheel with the pointer at `Position`; positive steps zoom in.
struct WheelTurn {
    float Steps = 0;
    Vector2 Position{};
};

struct Keystroke {
    enum class Kind { Text, Backspace, Enter };

    Kind What = Kind::Text;
    /// UTF-8.
    std::string Text;
};

/// The one way in for raw input. A host or a tool pushes events at any time, and the next frame reads them in order.
/// Every touch that is read runs Down, any number of Moves, then Up or Cancel; strays are dropped.
class Input final : public Object {
public:
    Input();

    static Input& Current();

    void FingerDown(FingerId finger, Vector2 position);
    void FingerMove(FingerId finger, Vector2 position);
    void FingerUp(FingerId finger, Vector2 position);
    void FingerCancel(FingerId finger);
    /// For when the window loses the focus or the application goes to the background.
    void CancelFingers();
    void TurnWheel(float steps, Vector2 position);
    void PressBack();
    void TypeText(std::string text);
    void PressBackspace();
    void PressEnter();

    // What this frame has read.
    bool BackWentDown() const { return _read.Back; }
    std::span<const Keystroke> Keystrokes() const { return _read.Keystrokes; }

    /// Whether a text field has the focus, so that the host should offer a keyboard.
    bool IsTextWanted() const { return _isTextWanted; }
    void SetTextWanted(bool wanted) { _isTextWanted = wanted; }

    CallbackList<Touch> OnTouch;
    CallbackList<WheelTurn> OnWheel;
    /// Every frame, after its touches.
    CallbackList<> OnRead;

private:
    struct Events {
        std::vector<Touch> Touches;
        std::vector<WheelTurn> WheelTurns;
        std::vector<Keystroke> Keystrokes;
        bool Back = false;
    };

    void Continue(FingerId finger, TouchPhase phase, const Vector2* position);
    void Read();

    Events _pushed;
    Events _read;
    /// The latest touch of each finger that is down.
    std::vector<Touch> _fingers;
    bool _isTextWanted = false;
};

} // namespace Vesperlock::Engine
