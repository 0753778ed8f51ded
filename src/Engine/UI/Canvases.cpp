/*
 * Keeps one list of the canvases that exist and one of those running, and finishes the frame of
 * the running ones in the layout phase.
 */
#include "Engine/UI/Canvases.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/RunState.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"

#include <algorithm>

namespace Vesperlock::Engine {

Canvases::Canvases() {
    Application::Current().On(FramePhase::Layout).Add<&Canvases::FinishFrame>(this);
}

Canvases& Canvases::Current() {
    return RunState<Canvases>();
}

void Canvases::SetRunning(Canvas& canvas, bool running) {
    // Erased first in both cases, so switching on twice still leaves a single entry, now at the
    // end.
    std::erase(_running, &canvas);
    if (running) {
        _running.push_back(&canvas);
    }
}

int Canvases::CountBehind(const Canvas& canvas) const {
    return static_cast<int>(
        std::ranges::count_if(_running, [&](const Canvas* other) { return other->Rank() < canvas.Rank(); }));
}

void Canvases::FinishFrame() {
    if (std::exchange(_screenSize, Screen::Current().Size()) != Screen::Current().Size()) {
        // Goes through those switched off too, which no FinishFrame would refit.
        for (Canvas* canvas : _all) {
            Guard(canvas, [&] { canvas->FitToCamera(); });
        }
    }
    _due = _running; // Game code that runs meanwhile may switch canvases.
    for (Canvas* canvas : _due) {
        // Inner canvases are finished by the outermost one, so running them here would repeat
        // their steps.
        if (canvas->Parent() == nullptr) {
            Guard(canvas, [&] { canvas->FinishFrame(); });
        }
    }
}

} // namespace Vesperlock::Engine
