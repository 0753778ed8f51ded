/*
 * Owns one run of the game: the constructor starts it from fresh run state, Step takes it through
 * its frames in a fixed order, and the destructor clears it away. Quit and Fail both end
 * IsRunning, after which Step does nothing.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/ComponentSchedule.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/RoutineRunner.h"
#include "Engine/Core/RunState.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace Vesperlock::Engine {

Application::Application(Engine::Environment environment) : _environment(std::move(environment)) {
    if (Exists()) {
        throw Error("Only one application can run at a time");
    }
    Detail::ReleaseRunState();
    // Hashes start over with each run, so that they do not depend on the runs before it.
    Object::_lastHash = 0;
    _current = this;
    _world = std::make_unique<Engine::World>();
}

Application::~Application() {
    // The world goes first, while the run state and Current still answer; ReportError needs
    // Current for any error raised on the way.
    _world->DestroyEverything();
    Detail::ReleaseRunState();
    _current = nullptr;
}

Application& Application::Current() {
    if (!Exists()) {
        throw Error("No application is running");
    }
    return *_current;
}

std::string_view Application::Version() {
    return VESPERLOCK_VERSION;
}

void Application::Step(float seconds) {
    if (!IsRunning()) {
        return;
    }
    // A stall of 2.5 seconds counts as 0.1. Zero, negative and NaN times give a frame with no time
    // passing, which is still counted.
    _clock.Delta = seconds > 0 ? std::min(seconds, MaxFrameTime) : 0;
    _clock.Elapsed += _clock.Delta;
    ++_clock.Frame;

    auto& components = RunState<ComponentSchedule>();
    Run(FramePhase::Requests);
    Run(FramePhase::Input);
    components.RunFirstFrameSteps();
    components.RunUpdates();
    RunState<RoutineRunner>().Step();
    Run(FramePhase::Tweens);
    Run(FramePhase::Animation);
    components.RunLateUpdates();
    _world->FinishDestruction();
    Run(FramePhase::Layout);
}

void Application::SetPaused(bool paused) {
    if (paused != _isPaused && IsRunning()) {
        _isPaused = paused;
        ComponentSchedule::AnnouncePause(*_world, paused);
    }
}

void Application::Quit() {
    if (IsRunning()) {
        // Set before the announcement, so that a component calling Quit from its own step does not
        // start a second one.
        _hasQuit = true;
        ComponentSchedule::AnnounceQuit(*_world);
    }
}

void Application::Fail(std::string message) {
    // The first failure is kept; later ones are dropped.
    if (!_failure) {
        _failure = std::move(message);
    }
}

void Application::Run(FramePhase phase) {
    // One guard covers the whole phase: an error skips its remaining callbacks, but the next phase
    // still runs.
    Guard(nullptr, [&] { On(phase).Raise(); });
}

} // namespace Vesperlock::Engine
