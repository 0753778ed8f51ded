/*
 * Records life cycle callbacks as text in a string the test owns, so the order of steps across
 * several objects reads as one line. Each callback goes through Note, which may also run an action
 * of the test.
 */
#pragma once

#include "Engine/Core/SceneObject.h"

#include <functional>
#include <map>

namespace Vesperlock::Tests {

/// A component that writes down its steps, and runs what a test has put under a step's name.
class Probe final : public Engine::Component {
public:
    // The log is held by reference and must outlive the probe, whose last steps still write to it.
    explicit Probe(std::string& log, Engine::WakeBand band = Engine::WakeBand::Ordinary) : _log(log), _band(band) {}

    Engine::WakeBand Band() const override { return _band; }

    std::map<std::string, std::function<void()>> On;

private:
    void Note(const std::string& step) {
        // Written before the action runs, so steps that the action sets off come after this one.
        _log += Owner().Name() + "." + step + " ";
        if (On.contains(step)) {
            On[step]();
        }
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    std::string& _log;
    Engine::WakeBand _band;
};

} // namespace Vesperlock::Tests
