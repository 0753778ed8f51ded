/*
 * Checks effects that change how a canvas element looks over time or by a factor. Each test loads
 * one element over a black background, moves time or a setting forward and reads pixels back, so
 * brightness stands for how much of the effect is visible. The particle test also reads the
 * system's own clock.
 */
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/DissolveEffect.h"
#include "Engine/UI/ShineEffect.h"
#include "Support/InterfaceTest.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;
using InterfaceEffectTest = InterfaceTest;

TEST_F(InterfaceEffectTest, ADissolveTakesItsGraphicAwayBitByBit) {
    LoadCanvas("\n  - {name: Dial, rect: {margins: 0}, Image: {}, DissolveEffect: {material: materials#Dissolve}}");
    const auto shareLeft = [&](float factor) {
        Find<DissolveEffect>("Dial").SetFactor(factor);
        const Picture picture = Draw();
        float light = 0;
        // Samples a grid of 30 by 30 points, 20 apart: index 31 is the point 20, 20. A white pixel
        // adds 1 and a black one 0, so dividing by 900 gives the share still visible.
        for (int index = 0; index < 900; ++index) {
            light += picture.At(index % 30 * 20, index / 30 * 20).R;
        }
        return light / 900;
    };
    EXPECT_NEAR(shareLeft(0.5f), 0.5, 0.3);
    EXPECT_EQ(shareLeft(1), 0);
    EXPECT_EQ(shareLeft(0), 1);
}

TEST_F(InterfaceEffectTest, AShineSweepsOnceWhenPlayed) {
    LoadCanvas(R"(
  - {name: Badge, rect: {margins: 0}, Image: {color: "#000000"}, ShineEffect: {material: materials#Shine, duration: 1}}
)");
    // The badge itself is black, so red at its middle can only come from the shine. Waits add up
    // from call to call: after Play the readings fall at 0.5 and 1.5 seconds of a sweep that lasts
    // 1.
    const auto middleAfter = [&](float seconds) { return Wait(seconds), Draw().At(300, 300).R; };
    EXPECT_EQ(middleAfter(0.5f), 0);
    Find<ShineEffect>("Badge").Play();
    EXPECT_GT(middleAfter(0.5f), 0.7);
    EXPECT_EQ(middleAfter(1), 0);
}

TEST_F(InterfaceEffectTest, ParticlesTakeTheirTurnOnTheCanvasAndLoopsRestWhileItIsHidden) {
    WriteSprite("dot", {"r"});
    LoadCanvas(R"(
  - name: Sparks
    rect: {}
    CanvasGroup: {alpha: 0.5}
    InterfaceParticles: {}
    ParticleSystem: {playOnWake: true, loop: true, duration: 60, lifetime: 60, burst: 1, rate: 0, speed: 0, size: 200,
                     sprites: dot/sprite, alphaOverLife: 1}
  - {name: Cover, rect: at(300, 0, 300, 600), Image: {color: "#0000ff"}}
)");
    // One still particle, 200 wide, spans 200 to 400 around the middle. The group halves its red,
    // and from 300 on the later sibling Cover hides it.
    EXPECT_THAT(Draw().At(250, 300), IsColor("#800000"));
    EXPECT_THAT(Draw().At(350, 300), IsColor("#0000ff"));

    const auto& sparks = Find<ParticleSystem>("Sparks");
    Find<Canvas>("Canvas").SetEnabled(false);
    Wait(1);
    EXPECT_THAT(Draw().At(250, 300), IsColor("#000000"));
    // The second spent hidden hardly counts towards the play time. Once the canvas is shown again,
    // the clock runs on.
    EXPECT_LT(sparks.PlayTime(), 0.1);
    Find<Canvas>("Canvas").SetEnabled(true);
    Wait(1);
    EXPECT_GT(sparks.PlayTime(), 0.9);
}

} // namespace
} // namespace Vesperlock::Tests
