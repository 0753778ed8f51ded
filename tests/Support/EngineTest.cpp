/*
 * Runs an application frame by frame over temporary folders, with its clock and log tied to
 * members of the fixture. Restart builds each application anew, while the folders, the time and
 * the collected lines carry over from one to the next.
 */
#include "Support/EngineTest.h"

#include "Engine/Content/Scenes.h"
#include "Engine/Host/ShippedContent.h"

namespace Vesperlock::Tests {

void EngineTest::TearDown() {
    // The application ends first, so errors logged while it shuts down are counted too.
    _application.reset();
    EXPECT_THAT(_errors, testing::IsEmpty());
}

void EngineTest::Restart() {
    // Without this the old application would live on until the assignment below, beside the new
    // one.
    _application.reset();
    Engine::Environment environment{
        .ContentFolders = {Content.Path()},
        .DataFolder = Data.Path(),
        .UtcClock = [this] { return Now; },
        .Log =
            [this](Engine::LogLevel level, std::string_view line) {
                (level == Engine::LogLevel::Error ? _errors : InfoLines).emplace_back(line);
            },
    };
    if (OverShippedContent) {
        environment.ContentFolders = Engine::ShippedContentFolders();
        environment.ContentFolders.push_back(Content.Path());
    }
    Configure(environment);
    _application = std::make_unique<Engine::Application>(std::move(environment));
    AddTypes();
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Now += FrameTime;
        _application->Step(FrameTime);
    }
}

void EngineTest::Wait(float seconds) {
    // Rounds because the division may land just off a whole number: 0.5 seconds makes 30 frames.
    Step(Engine::RoundToInt(seconds / FrameTime));
}

Engine::SceneObject& EngineTest::NewObject(std::string name) {
    auto& scene = Engine::World::Current().AddScene(std::make_unique<Engine::SceneObject>("Scene"));
    return scene.Root().CreateChild(std::move(name));
}

Engine::SceneObject& EngineTest::LoadScene(std::string_view yaml) {
    // The number rises with each load, so a later scene does not overwrite an earlier file.
    const Engine::SceneReference scene{fmt::format("test-{}", ++_scenes)};
    Content.Write(scene.File(), yaml);
    return Engine::Scenes::Load(scene).Result()->Root();
}

} // namespace Vesperlock::Tests
