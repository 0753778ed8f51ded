/*
 * Runs the shipped materials through the renderer and judges them by pixels, by counts of one
 * colour and by the number of draw calls. The camera clears to green, so wherever a material
 * removes the sprite, green shows through. Materials on a sprite are tried by stretching it over
 * the whole screen with parameters given in the scene text. Those that work on a camera's finished
 * picture are loaded, given their parameters and attached to the camera before a frame is drawn.
 */
#include "Engine/Content/AssetStore.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Screen.h"
#include "Support/RenderTest.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

/// The shipped materials, on a screen of 100 by 100 pixels that shows one unit.
class Materials : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::Current().SetSize({100, 100});
        WriteSprite("blue", {"b"});
        WriteSprite("white", {"w"});
        LoadScene("- {name: Camera, Camera: {orthographicSize: 0.5, clearColor: '#00ff00', layers: Default}}");
    }

    static Material& Shipped(const std::string& name) {
        // The cast to a reference throws if the entry is not a material, so a wrong name cannot go
        // unnoticed.
        return dynamic_cast<Material&>(AssetStore::Current().Load("materials#" + name, {}));
    }

    /// One sprite over the whole screen.
    Picture Show(std::string_view material, std::string_view parameters, std::string_view sprite = "blue") {
        // The explicit size stretches a sprite of any shape to the one unit that the camera shows.
        SceneObject& root = LoadScene(
            fmt::format("- {{name: A, SpriteRenderer: {{sprite: {}/sprite, size: [1, 1], material: 'materials#{}', "
                        "parameters: {{{}}}}}}}",
                        sprite, material, parameters));
        Picture picture = Draw();
        root.SetActive(false);
        return picture;
    }

    static int Count(const Picture& picture, std::string_view color) {
        const auto matcher = IsColor(color);
        int count = 0;
        // Walks the screen row by row, which ties it to the 100 by 100 pixels set above.
        for (int pixel = 0; pixel < 100 * 100; ++pixel) {
            count += matcher.Matches(picture.At(pixel % 100, pixel / 100)) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(Materials, BrightnessIsPerRendererAndCostsNoDrawCallAtZero) {
    LoadScene(R"(
- {name: Plain, position: [-0.3, 0], SpriteRenderer: {sprite: blue/sprite}}
- {name: Lit, SpriteRenderer: {sprite: blue/sprite, material: "materials#Brightness", parameters: {_Brightness: 1}}}
- {name: Unlit, position: [0.3, 0], SpriteRenderer: {sprite: blue/sprite, material: "materials#Brightness"}})");
    const Picture picture = Draw();
    // The sprite is pure blue, so any red in it comes from the brightness.
    EXPECT_GT(picture.At(50, 50).R, 0.3f);
    EXPECT_THAT(picture.At(80, 50), IsColor("#0000ff"));
    // Plain and Unlit share one call although just one of them names the material, and Lit needs
    // the other.
    EXPECT_EQ(Graphics().Statistics().DrawCalls, 2);
}

TEST_F(Materials, DissolveAndShineRunTheirWholeCourse) {
    // The ends must be exact: all blue at the start, all green when dissolved. In between about
    // half is gone, with a wide margin for the ragged pattern.
    EXPECT_EQ(Count(Show("Dissolve", "_Dissolve: 0.001"), "#0000ff"), 10000);
    EXPECT_NEAR(Count(Show("Dissolve", "_Dissolve: 0.55"), "#00ff00"), 5000, 2000);
    EXPECT_EQ(Count(Show("Dissolve", "_Dissolve: 1"), "#00ff00"), 10000);

    // The shine crosses from left to right, seen as red on the blue sprite, and at 1 it has left
    // nothing behind.
    EXPECT_GT(Show("Shine", "_Shine: 0.3").At(12, 50).R, 0.7f);
    EXPECT_GT(Show("Shine", "_Shine: 0.7").At(88, 50).R, 0.7f);
    EXPECT_EQ(Count(Show("Shine", "_Shine: 1"), "#0000ff"), 10000);

    EXPECT_EQ(Count(Show("Silhouette", ""), "#ffffff"), 10000);
}

TEST_F(Materials, DisplacementMovesOnlyWhatItsMaskMarksAndLoops) {
    WriteSprite("stripes", {"rbrbrb", "rbrbrb"});
    // The upper half of the mask is red and the lower black, so row 80 has to move while row 20
    // stays the same.
    WriteSprite("upper", {"r", "k"});
    const auto at = [this](float time) {
        return Show("Displacement", fmt::format("_DisplaceMaskTex: upper/sprite, _DisplaceTime: {}", time), "stripes");
    };
    const Picture start = at(0);
    const Picture middle = at(0.5f);
    // The stripes have either full red or none, so a difference this large means that another
    // stripe has moved there.
    EXPECT_GT(std::abs(start.At(50, 80).R - middle.At(50, 80).R), 0.5f);
    EXPECT_EQ(start.At(50, 20), middle.At(50, 20));
    // Time 1 must look like time 0, or the loop would jump.
    EXPECT_NEAR(start.At(50, 80).R, at(1).At(50, 80).R, 0.02f);
}

TEST_F(Materials, DarknessSparesTheLightAndLaterCameras) {
    LoadScene(R"(
- {name: Over, Camera: {orthographicSize: 0.5, depth: 1, layers: Overlay}}
- {name: Lamp, layer: Overlay, position: [0.3, -0.3], SpriteRenderer: {sprite: white/sprite}})");
    Material& darkness = Shipped("Darkness");
    // The light is placed in screen pixels, at the very pixel checked below.
    darkness.Parameters().Set("_Pos", Vector4(20, 70, 0, 0));
    darkness.Parameters().Set("_Radius", 0.2f);
    // Set on the lower camera alone, so the lamp, drawn later by the upper one, stays white.
    Find<Camera>("Camera").SetPostMaterial(&darkness);
    const Picture picture = Draw();
    EXPECT_GT(picture.At(20, 70).G, 0.95f);
    EXPECT_LT(picture.At(20, 30).G, 0.1f);
    EXPECT_THAT(picture.At(80, 20), IsColor("#ffffff"));
}

TEST_F(Materials, TheTutorialMaskShadesAllButItsHoles) {
    LoadScene(R"(
- name: Mask
  Camera: {orthographicSize: 0.5, layers: TutorialMask, targetTexture: "materials#TutorialMaskTexture"}
- {name: Hole, layer: TutorialMask, position: [0.3, 0.3], SpriteRenderer: {sprite: white/sprite}})");
    // Makes this camera see the same square unit as the main one, so that the hole at 0.3 falls on
    // pixel 80 of the screen.
    Find<Camera>("Mask").SetAspect(1);
    // The two materials work in a chain: the first finishes the mask in its texture, and the
    // second lays that over the main picture.
    Find<Camera>("Mask").SetPostMaterial(&Shipped("TutorialShade"));
    Find<Camera>("Camera").SetPostMaterial(&Shipped("TutorialMask"));
    Step();
    const Picture picture = Draw();
    EXPECT_THAT(picture.At(80, 80), IsColor("#00ff00"));
    // Outside the hole the green is dimmed but not black.
    EXPECT_NEAR(picture.At(80, 20).G, 0.3f, 0.15f);
}

} // namespace
} // namespace Vesperlock::Tests
