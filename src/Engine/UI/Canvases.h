#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <vector>

namespace Vesperlock::Engine {

class Canvas;

/// The canvases of the run. It finishes the frame of those that are shown, and refits the rest when the screen changes.
class Canvases final : public Object {
public:
    Canvases();

    static Canvases& Current();

    void Add(Canvas& canvas) { _all.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_all, &canvas); }
    void SetRunning(Canvas& canvas, bool running);

    /// How many running canvases would be drawn before this one by the same camera.
    int CountBehind(const Canvas& canvas) const;

private:
    void FinishFrame();

    std::vector<Canvas*> _all;
    std::vector<Canvas*> _running;
    std::vector<Canvas*> _due;
    Vector2Int _screenSize{};
};

} // namespace Vesperlock::Engine
