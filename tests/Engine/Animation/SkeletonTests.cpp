#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Content/AssetStore.h"
#include "Engine/Render/Screen.h"
#include "Support/RenderTest.h"

namespace Vesperlock::Tests {
namespace {

using SkeletonTest = RenderTest;

TEST_F(SkeletonTest, PartsFollowTheirBonesAndWearTheSkin) {
    WriteSprite("red", {"rr", "rr"});
    WriteSprite("white", {"w"});
    WriteSprite("green", {"g"});
    Content.Write("rig.yaml", R"(
Rig: !SkeletonData
  bones:
    arm: {position: [0.1, 0]}
    hand: {parent: arm, position: [0.3, 0]}
  slots:
    hand: {sprite: red/sprite}
    ring: {bone: hand, sprite: white/sprite, active: false}
  skins:
    mossy: {slots: {hand: {sprite: green/sprite}}}
  animations:
    rest: {}
    wave: {duration: 2, targets: {arm: {rotation: [0, 90, 0]}, ring: {active: true, color: "#0000ff"}}}
)");
    Engine::Screen::Current().SetSize({100, 100});
    LoadScene(R"(
- {name: Camera, Camera: {orthographicSize: 0.5, clearColor: "#000000"}}
- {name: Figure, SkeletonRenderer: {skeleton: rig#Rig, animation: rest}}
)");
    auto& figure = Find<Engine::SkeletonRenderer>("Figure");
    EXPECT_THAT(Draw().At(90, 50), IsColor("#ff0000"));

    figure.Play("wave");
    Wait(3);
    const Engine::Picture waving = Draw();
    EXPECT_THAT(waving.At(90, 50), IsColor("#000000"));
    EXPECT_THAT(waving.At(60, 80), IsColor("#0000ff"));
    EXPECT_THAT(waving.At(67, 80), IsColor("#ff0000"));

    figure.SetSkin("mossy");
    figure.Play("rest");
    Step();
    EXPECT_THAT(Draw().At(90, 50), IsColor("#00ff00"));
    EXPECT_THROW(figure.SetSkin("golden"), Engine::Error);
    EXPECT_THROW(figure.Play("dance"), Engine::Error);
}

TEST_F(SkeletonTest, APartThatIsNotThereIsRefused) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"bones: {a: {parent: b}, b: {parent: a}}", "a bone listed before this one, found 'b'"},
        {"slots: {a: {bone: b}}", "the name of a bone, found 'b'"},
        {"animations: {idle: {targets: {b: {x: 1}}}}", "a bone or a slot, found 'b'"},
        {"skins: {pale: {slots: {b: {}}}}", "own slots"},
    };
    int files = 0;
    for (const auto& [fields, reason] : cases) {
        const std::string file = fmt::format("rig-{}.yaml", ++files);
        Content.Write(file, fmt::format("Rig: !SkeletonData {{{}}}", fields));
        EXPECT_THAT([&] { Engine::AssetStore::Current().LoadFile(file); },
                    testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace Vesperlock::Tests
