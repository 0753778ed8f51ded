#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Vesperlock::Tests {

/// A running application with content and data folders of its own and a virtual clock.
/// An error line in the log that the test did not take fails the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    void SetUp() override { Restart(); }
    void TearDown() override;

    /// Ends the application and makes a new one over the same folders.
    void Restart();
    /// The places to change the environment and to add content types, for each application.
    virtual void Configure(Engine::Environment& /*environment*/) {}
    virtual void AddTypes() {}

    void Step(int frames = 1);
    void Wait(float seconds);
    /// A new object in a scene of its own.
    static Engine::SceneObject& NewObject(std::string name = "Object");
    /// Loads a scene from its text, as the file scenes/test-N.yaml, and returns its root.
    Engine::SceneObject& LoadScene(std::string_view yaml);
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// The component of the active object with that name or end of path.
    template <class T>
    static T& Find(std::string_view name) {
        return Engine::Handle(Engine::World::Current().Find(name))->GetComponent<T>();
    }

    TemporaryFolder Content;
    /// Lays `Content` over the shipped content rather than letting it stand alone.
    bool OverShippedContent = false;
    TemporaryFolder Data;
    Engine::UnixTime Now = 1'800'000'000;
    std::vector<std::string> InfoLines;

private:
    std::vector<std::string> _errors;
    std::unique_ptr<Engine::Application> _application;
    int _scenes = 0;
};

} // namespace Vesperlock::Tests
