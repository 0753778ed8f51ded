/*
 * Plays particle effects in a small scene and checks how many particles live, how long an effect
 * counts as playing and which pixels it paints. The fixture loads a camera, then each test builds
 * its effect from scene text, lets time pass and looks at the component or at a drawn picture. The
 * view is ten units across 100 pixels, so a world point (x, y) is drawn at (50 + 10x, 50 + 10y).
 */
#include "Engine/Content/Instantiate.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/Screen.h"
#include "Support/RenderTest.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;
using testing::SizeIs;

class Particles : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::Current().SetSize({100, 100});
        WriteSprite("white", {"w"});
        LoadScene("- {name: Camera, Camera: {orthographicSize: 5, clearColor: '#000000'}}");
    }

    ParticleSystem& Effect(std::string_view fields, std::string_view children = "") {
        SceneObject& root = LoadScene(fmt::format(
            "- {{name: Effect, ParticleSystem: {{sprites: white/sprite, {}}}, children: [{}]}}", fields, children));
        return root.Find("Effect")->GetComponent<ParticleSystem>();
    }
};

TEST_F(Particles, AnEffectPlaysUntilTheLastParticleBelowItIsGone) {
    auto& effect = Effect("burst: 5, duration: 0.1, lifetime: 0.2",
                          "{name: Late, ParticleSystem: {delay: 0.5, burst: 1, duration: 0.1, lifetime: 0.5}}");
    Step();
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying());
    Wait(0.15f);
    EXPECT_THAT(effect.Particles(), SizeIs(5));
    // Now 0.95 seconds in, the parent's own particles are gone (0.1 + 0.2 = 0.3), but the child's
    // lives from 0.5 to 1.0 and keeps the parent playing.
    Wait(0.8f);
    EXPECT_TRUE(effect.IsPlaying());
    Wait(1.05f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_NEAR(effect.PlayTime(), 2, 0.01);
}

TEST_F(Particles, ALoopKeepsItsRateAndDiesOutFasterWhenSpedUp) {
    auto& effect = Effect("playOnWake: true, loop: true, prewarm: true, rate: 10, lifetime: 3.5");
    Step();
    // Ten a second that live 3.5 seconds make 35, and prewarm has them there after one step.
    EXPECT_THAT(effect.Particles(), SizeIs(testing::AnyOf(34, 35, 36)));
    Wait(5);
    EXPECT_THAT(effect.Particles(), SizeIs(testing::AnyOf(34, 35, 36)));
    effect.SetSimulationSpeed(7);
    effect.Stop();
    // At speed 7 the last particle lives 3.5 / 7 = 0.5 seconds after Stop: still there at 0.4,
    // gone at 0.55.
    Wait(0.4f);
    EXPECT_TRUE(effect.IsPlaying());
    Wait(0.15f);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(Particles, SwitchingOffClearsAndACopyKeepsTheSettings) {
    auto& effect = Effect("playOnWake: true, burst: 3, rate: 600, maxParticles: 4");
    Step();
    effect.Owner().SetActive(false);
    EXPECT_THAT(effect.Particles(), SizeIs(0));

    SceneObject& copy = Instantiate(effect.Owner(), NewObject());
    // The original was switched off before it was copied, so the copy has to be switched on to
    // play.
    copy.SetActive(true);
    Step();
    EXPECT_THAT(copy.GetComponent<ParticleSystem>().Particles(), SizeIs(4));
}

TEST_F(Particles, ATrailStaysAlongThePathButNotWhereTheEffectWasPlayed) {
    auto& effect = Effect("worldSpace: true, loop: true, ratePerUnit: 2, colors: '#ff0000'");
    effect.Play();
    effect.Transform().SetPosition({-4, 3, 0});
    Step();
    effect.Transform().SetPosition({4, 3, 0});
    Step();
    const Picture picture = Draw();
    for (int x = 15; x < 90; x += 5) {
        EXPECT_THAT(picture.At(x, 80), IsColor("#ff0000")) << x;
    }
    // This is halfway between (50, 50), where Play was called, and (10, 80), where the first move
    // led, so that jump must leave no trail.
    EXPECT_THAT(picture.At(30, 65), IsColor("#000000"));
}

TEST_F(Particles, ABoltReachesAsFarAsItIsToldAndFades) {
    auto& bolt = Effect("burst: 1, pivot: [0, 0.5], height: 1, alphaOverLife: [1, 0]");
    bolt.SetStartSize(4);
    bolt.SetStartRotation(90);
    bolt.Play();
    Step(31);
    const Picture picture = Draw();
    // Turned by 90 degrees about the middle of its short side, the bolt covers x 45 to 55 and y 50
    // to 90; half its life has gone, so white over black is grey.
    EXPECT_THAT(picture.At(54, 88), IsColor("#808080"));
    for (const auto& [x, y] : {std::pair(50, 91), {56, 70}, {50, 48}}) {
        EXPECT_THAT(picture.At(x, y), IsColor("#000000"));
    }
}

} // namespace
} // namespace Vesperlock::Tests
