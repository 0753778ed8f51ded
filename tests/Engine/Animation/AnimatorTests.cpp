/*
 * Plays animators in small scenes and reads back positions, colours and states at chosen moments.
 * The waits of a test add up from the loading of its scene, so changing one shifts the figures
 * expected after it. The last test covers clips that loading must refuse.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {
namespace {

using Engine::Animator;

class AnimatorTest : public EngineTest {
protected:
    void AddTypes() override { Engine::AddEngineTypes(Engine::TypeRegistry::Current()); }
};

TEST_F(AnimatorTest, ALoopPlaysAroundTheRestAndFollowsWhenOtherCodeMovesTheObject) {
    auto& lamp = *LoadScene(R"(
- name: Lamp
  position: [3, 10]
  Animator:
    loop:
      duration: 2
      ease: Linear
      y: [0, 1, 0]
      targets:
        Flame: {scale: {0: 1, 1: [3, InQuad]}, alpha: 0.5, color: ["#ffffff", "#ff0000"], active: {0: true, 1.5: false}}
  children: [{name: Flame, scale: 2, SpriteRenderer: {color: "#ffffff80"}}]
)")
                      .Find("Lamp");
    auto& flame = Find<Engine::SpriteRenderer>("Flame");
    // At 0.5 s y is halfway to its key at 1 s, which gives 10 + 0.5. InQuad makes the scale 1 + 2
    // * 0.25 = 1.5, times the flame's own 2. Alpha is 0.5 of 0x80, about 0.25, and green has gone
    // a quarter of the way from 1 to 0.
    Wait(0.5f);
    EXPECT_NEAR(lamp.Transform().Position().y, 10.5f, 0.001f);
    EXPECT_NEAR(flame.Transform().LocalScale().x, 3, 0.001f);
    EXPECT_NEAR(flame.Alpha(), 0.25f, 0.01f);
    EXPECT_NEAR(flame.Color().G, 0.75f, 0.001f);
    Wait(1.25f);
    EXPECT_FALSE(flame.Owner().IsActive());

    lamp.Transform().SetPosition({7, 20, 0});
    // Adds up to 22.5 s, which is 0.5 s into a 2 s round, with the flame on again. The y track now
    // adds to the new height, and x, which has no track, stays where it was put.
    Wait(20.75f);
    EXPECT_TRUE(flame.Owner().IsActive());
    EXPECT_EQ(lamp.Transform().Position().x, 7);
    EXPECT_NEAR(lamp.Transform().Position().y, 20.5f, 0.01f);
}

TEST_F(AnimatorTest, ParametersChooseTheRestingStateAndATriggerInterruptsIt) {
    LoadScene(R"(
- name: Panel
  Animator:
    states:
      Hidden: {blend: 1, y: -4}
      Shown: {when: Visible, blend: 1}
      Jump: {trigger: Jump, x: [2, 2]}
)");
    auto& animator = Find<Animator>("Panel");
    const auto position = [&] { return animator.Transform().Position(); };
    // The first state takes hold at once, without its one second blend.
    Step();
    EXPECT_EQ(position().y, -4);

    animator.SetBool("Visible", true);
    EXPECT_TRUE(animator.GetBool("Visible"));
    // Half of Shown's blend leads from -4 halfway to the rest at 0.
    Wait(0.5f);
    EXPECT_NEAR(position().y, -2, 0.01f);

    animator.SetTrigger("Jump");
    // Jump states no blend, so it cuts off the unfinished one: y is 0 at once instead of still on
    // its way up.
    Wait(0.5f);
    EXPECT_EQ(position(), Vector3(2, 0, 0));
    // Long enough for Jump to end and for Shown, whose condition still holds, to blend back in.
    Wait(2);
    EXPECT_EQ(animator.State(), "Shown");
    EXPECT_EQ(position(), Vector3(0));
    // Visible is known as a bool, so it cannot be set as a trigger.
    EXPECT_THROW(animator.SetTrigger("Visible"), Engine::Error);
}

TEST_F(AnimatorTest, CopiesAnimateTheirOwnChildrenEachInItsOwnPhase) {
    auto& root = LoadScene(R"(
- name: Mill
  active: false
  Animator: {randomPhase: true, loop: {targets: {Wheel: {rotation: [0, 360]}}}}
  children: [{name: Wheel}]
)");
    std::vector<Engine::SceneObject*> wheels;
    // The original stays inactive, so its wheel would leave 0 just if a copy turned it in place of
    // its own.
    for (int copy = 0; copy < 2; ++copy) {
        auto& mill = Engine::Instantiate(*root.Find("Mill"), root);
        mill.SetActive(true);
        wheels.push_back(mill.Find("Wheel"));
    }
    Step();
    EXPECT_NE(wheels[0]->Transform().Rotation(), wheels[1]->Transform().Rotation());
    EXPECT_EQ(root.Find("Mill/Wheel")->Transform().Rotation(), 0);
}

TEST_F(AnimatorTest, AFaultyClipIsRefusedWithItsReason) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{}", "either 'loop' or 'states'"},
        {"{loop: {z: [0, 1]}}", "found 'z'"},
        {"{loop: {duration: 0}}", "more than 0 seconds"},
        {"{loop: {x: {0.5: 1, 0.2: 0}}}", "rising times"},
        {"{loop: {x: []}}", "one key or more"},
        {"{loop: {targets: {Nobody: {x: 1}}}}", "found 'Nobody'"},
        {"{loop: {alpha: 1}}", "a colour or an alpha"},
        {"{loop: {active: false}}", "other objects only"},
    };
    // The clip goes in as an argument, so fmt leaves its braces as they are.
    for (const auto& [animator, reason] : cases) {
        EXPECT_THAT([&] { LoadScene(fmt::format("- {{name: A, Animator: {}}}", animator)); },
                    testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr(reason)));
    }
}

} // namespace
} // namespace Vesperlock::Tests
