/*
 * Checks where a canvas lands, what it draws and what a touch on it finds. Most tests build a
 * small scene and probe single pixels through ExpectAt, which compares the drawn colour with the
 * object that the event system names at the same point. Changes between probes act on the same
 * live scene, so the order of the lines matters. Points and rectangles count from the lower left
 * corner, y upward.
 */
#include "Engine/Core/RectTransform.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasHitTester.h"
#include "Engine/UI/CanvasScaler.h"
#include "Support/InterfaceTest.h"
#include "Support/Near.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

class CanvasTest : public InterfaceTest {
protected:
    // Draws afresh on each call, so a change made just before is seen. An empty name in touched
    // stands for no object being hit.
    void ExpectAt(Vector2Int point, std::string_view color, std::string_view touched) {
        SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
        EXPECT_THAT(Draw().At(point.x, point.y), IsColor(color));
        const SceneObject* object = EventSystem::Current().ObjectAt(point);
        EXPECT_EQ(object != nullptr ? object->Name() : "", touched);
    }
};

TEST_F(CanvasTest, FillsItsCameraAtTheScalersScaleEvenWhileHidden) {
    LoadCanvas("\n  - {name: Corner, rect: {anchor: [1, 1]}}");
    auto& canvas = Find<Canvas>("Canvas");
    canvas.SetEnabled(false);
    Screen::Current().SetSize({300, 1200});
    Step();
    const RectTransform& rect = RectTransform::Of(canvas.Owner());
    const Transform& corner = canvas.Owner().Find("Corner")->Transform();
    EXPECT_THAT(rect.Size(), IsNear(300, 1200));
    EXPECT_THAT(corner.Position(), IsNear(41, -3));

    auto& scaler = Find<CanvasScaler>("Canvas");
    // The factor has no effect until the mode is Constant, so the next size follows the width
    // alone: at a scale of 0.5, 300 by 1200 pixels make 600 by 2400 units. Constant mode then
    // gives 300 / 3 = 100 and 1200 / 3 = 400. The corner keeps its place in the world throughout.
    scaler.SetScaleFactor(3);
    scaler.SetMatch(0);
    EXPECT_THAT(rect.Size(), IsNear(600, 2400));
    scaler.SetMode(ScaleMode::Constant);
    EXPECT_THAT(rect.Size(), IsNear(100, 400));
    EXPECT_THAT(corner.Position(), IsNear(41, -3));
}

TEST_F(CanvasTest, WhatIsDrawnInFrontIsTouchedFirst) {
    LoadCanvas(R"(
  - name: Raised
    rect: at(0, 0, 100, 100)
    Canvas: {ownSorting: true, sortingOrder: 1}
    CanvasHitTester: {}
    Image: {color: "#ff0000"}
  - {name: Inner, rect: at(0, 0, 300, 300), Canvas: {}, CanvasHitTester: {}, Image: {color: "#00ff00"}}
  - {name: Last, rect: at(0, 0, 200, 200), Image: {color: "#0000ff"}}
)");
    ExpectAt({50, 50}, "#ff0000", "Raised");
    ExpectAt({150, 150}, "#0000ff", "Last");
    ExpectAt({250, 250}, "#00ff00", "Inner");

    // Inner now comes after Last, and Raised sorts below both. From here one part is taken away at
    // a time: without its hit tester Inner is still drawn, but the touch falls through to Last.
    Find<Canvas>("Inner").Owner().SetSiblingIndex(2);
    Find<Canvas>("Raised").SetSortingOrder(-1);
    ExpectAt({50, 50}, "#00ff00", "Inner");
    Find<CanvasHitTester>("Inner").SetEnabled(false);
    ExpectAt({50, 50}, "#00ff00", "Last");
    Find<Canvas>("Inner").SetEnabled(false);
    ExpectAt({50, 50}, "#0000ff", "Last");
    World::Current().Find("Last")->Destroy();
    Step();
    ExpectAt({50, 50}, "#ff0000", "Raised");
    // Hiding the root also hides Raised, although that canvas has a sorting of its own.
    Find<Canvas>("Canvas").SetEnabled(false);
    ExpectAt({50, 50}, "#000000", "");
}

TEST_F(CanvasTest, MasksClipDrawingAndTouchesAndNest) {
    LoadCanvas(R"(
  - name: Outer
    rect: at(100, 100, 200, 200)
    RectMask: {}
    children:
    - name: Inner
      rect: at(100, -50, 200, 200)
      RectMask: {}
      children: [{name: Large, rect: {size: [900, 900]}, Image: {}}]
  - {name: After, rect: at(500, 500, 50, 50), Image: {}}
)");
    // Outer covers 100 to 300 both ways, Inner 200 to 400 across and 50 to 250 up. Only their
    // overlap shows: 200 to 300 by 100 to 250.
    for (const Vector2Int inside : {Vector2Int(201, 101), {298, 248}}) {
        ExpectAt(inside, "#ffffff", "Large");
    }
    // Each point lies inside one mask and outside the other, so a failure of either mask shows.
    for (const Vector2Int outside : {Vector2Int(198, 150), {301, 150}, {250, 98}, {250, 251}}) {
        ExpectAt(outside, "#000000", "");
    }
    ExpectAt({520, 520}, "#ffffff", "After");
}

TEST_F(CanvasTest, GroupsMultiplyTheirAlphaAndCanLetTouchesThrough) {
    LoadCanvas(R"(
  - name: Group
    rect: {margins: 0}
    CanvasGroup: {alpha: 0.5}
    children:
    - name: Own
      rect: at(0, 0, 100, 100)
      Canvas: {ownSorting: true}
      CanvasHitTester: {}
      CanvasGroup: {alpha: 0.5}
      Image: {}
    - {name: Turned, rect: {size: [200, 20]}, rotation: 90, Image: {}}
    - {name: Flat, rect: {size: [200, 200]}, scale: 0, Image: {}}
    - {name: Decor, rect: at(500, 500, 50, 50), Image: {takesTouches: false}}
)");
    // Alphas multiply even into a canvas with its own sorting: 0.5 * 0.5 = 0.25, which is 0x40 of
    // 0xff.
    ExpectAt({50, 50}, "#404040", "Own");
    ExpectAt({300, 390}, "#808080", "Turned");
    // Turned stands upright and spans only 290 to 310 across, while Flat has shrunk to nothing.
    // Without the rotation or the zero scale, one of them would cover this point.
    ExpectAt({390, 300}, "#000000", "");
    ExpectAt({520, 520}, "#808080", "");
    Find<CanvasGroup>("Group").SetTakesTouches(false);
    ExpectAt({50, 50}, "#404040", "");
}

TEST_F(CanvasTest, ARawImageShowsPartOfACamerasPictureUpright) {
    WriteSprite("quarters", {"rg", "bw"});
    Content.Write("textures.yaml", "Portrait: !RenderTexture {size: [64, 64]}");
    LoadScene(R"(
- name: Model
  position: [500, 0]
  Camera: {orthographicSize: 0.1, targetTexture: textures#Portrait}
  SpriteRenderer: {sprite: quarters/sprite}
)");
    LoadCanvas(
        "\n  - {name: Face, rect: {margins: 0}, RawImage: {texture: textures#Portrait, part: [0, 0.5, 1, 0.5]}}");
    // The part is the upper half of the picture, red beside green. A picture shown upside down
    // would give blue and white here.
    ExpectAt({100, 150}, "#ff0000", "Face");
    ExpectAt({500, 450}, "#00ff00", "Face");
}

TEST_F(CanvasTest, AGraphicWithoutARectangleIsAFaultOfTheContent) {
    EXPECT_THAT([&] { LoadCanvas("\n  - {name: Plain, Image: {}}"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("a 'rect'")));
}

} // namespace
} // namespace Vesperlock::Tests
