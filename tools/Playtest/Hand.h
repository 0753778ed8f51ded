#pragma once

#include "Engine/Core/Math.h"

#include <string>
#include <vector>

namespace Vesperlock::Playtest {

class Driver;

/// Touches the screen as a player's fingers would, a frame at a time. Points are pixels from the lower left.
class Hand {
public:
    struct Stroke {
        Vector2 From;
        Vector2 To;
    };

    /// Raises an error while the game is in the background.
    explicit Hand(Driver& driver);

    void Tap(Vector2 point) const;
    void Drag(Vector2 from, Vector2 to) const;
    /// Two fingers about the middle of the screen end `factor` times as far apart as they began.
    void Pinch(float factor) const;
    /// One finger for each stroke: all land together, move for that many frames, and lift.
    void Touch(const std::vector<Stroke>& strokes, int frames) const;

    void PressBack() const;
    void Type(std::string text) const;
    /// Backspace, `count` times in one frame.
    void Erase(int count) const;

private:
    Driver& _driver;
};

} // namespace Vesperlock::Playtest
