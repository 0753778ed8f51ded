/*
 * Draws small scenes and hand-painted shapes, then reads single pixels and the draw statistics to
 * check the renderer. Sprites are written from rows of letters, one letter for a block of 10 by 10
 * pixels of one colour, and the fixture's camera shows one unit on 100 pixels. World position 0 is
 * therefore pixel 50, and y grows upwards. Scenes shown one after another in a test share the
 * screen and camera, so each is switched off once drawn. Textures and pages are also checked
 * directly, for what they hold, when they are released and how damage is reported.
 */
#include "Engine/Core/Random.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PackedPage.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Support/Near.h"
#include "Support/RenderTest.h"

#include <cmath>

namespace Vesperlock::Tests {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// A screen of 100 by 100 pixels that shows one unit, so a sprite's pixels are the screen's.
class Drawing : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Screen::Current().SetSize({100, 100});
        // The sorting layers run from back to front. The camera shows just the Default layer, so
        // an object on Other stays out of its picture.
        Content.Write("layers.yaml", "{objects: [Other], sorting: [Back, Default, Front]}");
        WriteSprite("white", {"ww", "ww"}, "{opaque: true}");
        WriteSprite("quarters", {"rg", "bw"});
        LoadScene("- {name: Camera, Camera: {orthographicSize: 0.5, clearColor: '#000000', layers: Default}}");
    }

    Picture Show(std::string_view scene) {
        SceneObject& root = LoadScene(scene);
        Step();
        Picture picture = Draw();
        // Switched off so that the next scene of the same test is not drawn on top of this one.
        root.SetActive(false);
        return picture;
    }
};

class Custom final : public Renderer {
public:
    // Must be set before a frame is drawn, as calling an empty function throws.
    std::function<void(DrawList&)> Paint;

    void Draw(DrawList& list) const override { Paint(list); }
};

TEST_F(Drawing, SpritesFollowTheirTransformFlipAndColour) {
    // The sprite covers pixels 40 to 60, so the pixel read lies in its upper left quarter. A
    // quarter turn brings the upper right there, and half a turn about y shows the sprite mirrored
    // from behind. At 75 degrees it is about 5 pixels wide and misses the pixel. Moved by 10
    // pixels, it shows its lower right quarter.
    const std::vector<std::array<std::string_view, 3>> cases{
        {"", "", "#ff0000"},
        {"", "flipX: true", "#00ff00"},
        {"", "flipY: true", "#0000ff"},
        {"rotation: 90,", "", "#00ff00"},
        {"rotation: [0, 180, 0],", "", "#00ff00"},
        {"rotation: [0, 75, 0],", "", "#000000"},
        {"position: [-0.1, 0.1],", "", "#ffffff"},
        {"", "color: '#ffffff80'", "#800000"},
        {"layer: Other,", "", "#000000"},
    };
    for (const auto& [object, renderer, upperLeft] : cases) {
        const Picture picture =
            Show(fmt::format("- {{name: A, {} SpriteRenderer: {{sprite: quarters/sprite, {}}}}}", object, renderer));
        EXPECT_THAT(picture.At(45, 55), IsColor(upperLeft)) << object << renderer;
    }
}

TEST_F(Drawing, TrimmedSpritesKeepTheirPlaceAndSlicedOnesTheirBorder) {
    // The 10 pixels kept belong to a sprite of 40 by 40 whose lower left corner is at pixel 50.
    // The offset counts from the upper left, so they cover 80 to 90 both ways.
    WriteSprite("trimmed", {"r"}, "{size: [40, 40], offset: [30, 0], pivot: [0, 0]}");
    const Picture trimmed = Show("- {name: A, SpriteRenderer: {sprite: trimmed/sprite}}");
    EXPECT_THAT(trimmed.At(80, 80), IsColor("#ff0000"));
    EXPECT_THAT(trimmed.At(79, 80), IsColor("#000000"));
    EXPECT_THAT(trimmed.At(80, 79), IsColor("#000000"));

    // The border is left, bottom, right, top. At 100 pixels the edges stay 10 wide, while the
    // middle stretches; with no bottom border the two lower rows share the remaining 90 pixels, so
    // row 70 lies in the upper of them.
    WriteSprite("frame", {"ggg", "rwb", "rww"}, "{border: [10, 0, 10, 10]}");
    const Picture sliced = Show("- {name: A, SpriteRenderer: {sprite: frame/sprite, size: [1, 1]}}");
    EXPECT_THAT(sliced.At(8, 70), IsColor("#ff0000"));
    EXPECT_THAT(sliced.At(16, 70), IsColor("#ffffff"));
    EXPECT_THAT(sliced.At(91, 70), IsColor("#0000ff"));
    EXPECT_THAT(sliced.At(50, 91), IsColor("#00ff00"));
}

TEST_F(Drawing, LayerThenOrderThenDepthThenAgeDecideWhatIsOnTop) {
    // Each case lets one rule win over all that follow it: layer over order 9, order over depth 5,
    // depth over age. In the last all are equal and the later object is on top.
    const std::vector<std::array<std::string_view, 4>> cases{
        {"0", "sortingLayer: Front", "sortingOrder: 9", "#ff0000"},
        {"0", "", "sortingLayer: Back, sortingOrder: 9", "#ff0000"},
        {"5", "sortingOrder: 1", "", "#ff0000"},
        {"-1", "", "", "#ff0000"},
        {"0", "", "", "#00ff00"},
    };
    for (const auto& [depth, red, green, top] : cases) {
        const Picture picture = Show(fmt::format(R"(
- {{name: Red, position: [0, 0, {}], SpriteRenderer: {{sprite: white/sprite, color: '#ff0000', {}}}}}
- {{name: Green, SpriteRenderer: {{sprite: white/sprite, color: '#00ff00', {}}}}})",
                                                 depth, red, green));
        EXPECT_THAT(picture.At(50, 50), IsColor(top)) << depth << red << green;
    }
}

TEST_F(Drawing, ShapesShareADrawCallUnlessSomethingLiesBetweenThem) {
    const auto calls = [this](float secondX) {
        const Picture picture = Show(fmt::format(R"(
- {{name: A, position: [-0.3, 0], SpriteRenderer: {{sprite: white/sprite}}}}
- {{name: B, position: [{}, 0], SpriteRenderer: {{sprite: quarters/sprite}}}}
- {{name: C, position: [0.3, 0], SpriteRenderer: {{sprite: white/sprite}}}})",
                                                 secondX));
        EXPECT_THAT(picture.At(75, 55), IsColor("#ffffff"));
        return Graphics().Statistics().DrawCalls;
    };
    // A and C share a sheet and B does not. In the middle B touches neither, so C can join A's
    // call; under C it forces a third call, for C must be drawn after it; off the screen it costs
    // nothing.
    EXPECT_EQ(calls(0), 2);
    EXPECT_EQ(calls(0.3f), 3);
    EXPECT_EQ(calls(5), 1);

    // One that fills the screen needs no tint, and shares the call of those that do.
    const Picture picture = Show(R"(
- {name: Large, scale: 5, SpriteRenderer: {sprite: quarters/sprite}}
- {name: Tinted, position: [0.3, 0.3], SpriteRenderer: {sprite: quarters/sprite, color: '#808080'}})");
    EXPECT_THAT(picture.At(25, 25), IsColor("#0000ff"));
    EXPECT_THAT(picture.At(75, 85), IsColor("#800000"));
    EXPECT_EQ(Graphics().Statistics().DrawCalls, 1);
}

TEST_F(Drawing, ShapesThatDifferOnlyInTheirShapeValueShareADrawCall) {
    const Material red("void main() { result = vec4(shapeValue, 0.0, 0.0, 1.0); }");
    NewObject().AddComponent<Custom>().Paint = [&](DrawList& list) {
        // The last argument is the shape value that the shader reads.
        list.SetMaterial(&red, nullptr, 1);
        list.AddQuad(nullptr, {.Min = {-0.5f, -0.5f}, .Size = {0.5f, 1}}, {});
        list.SetMaterial(&red, nullptr, 0.5f);
        list.AddQuad(nullptr, {.Min = {-0.25f, -0.5f}, .Size = {0.75f, 1}}, {});
    };
    const Picture picture = Draw();
    EXPECT_THAT(picture.At(10, 50), IsColor("#ff0000"));
    // Pixel 40 lies in both quads, the first reaching to 50 and the second starting at 25. Sharing
    // a call must still keep the second on top.
    EXPECT_THAT(picture.At(40, 50), IsColor("#800000"));
    EXPECT_EQ(Graphics().Statistics().DrawCalls, 1);
}

TEST_F(Drawing, ALargeOpaqueSpriteStillFadesAndGlowAddsLight) {
    // On this screen a sprite at scale 5 covers all 1080 pixels. Even a sprite marked opaque has
    // to be blended when its colour is half transparent.
    Screen::Current().SetSize({1080, 1080});
    const Picture picture = Show(R"(
- {name: Back, scale: 5, SpriteRenderer: {sprite: white/sprite, color: '#ff0000'}}
- {name: Veil, scale: 5, SpriteRenderer: {sprite: white/sprite, color: '#0000ff80'}}
- {name: Light, scale: 2, SpriteRenderer: {sprite: white/sprite, color: '#00ff00', glow: 1}})");
    EXPECT_THAT(picture.At(5, 5), IsColor("#800080"));
    // Red and blue stay at half under the light because glow adds to them; without it the sprite
    // would cover them with plain green.
    EXPECT_THAT(picture.At(540, 540), IsColor("#80ff80"));
}

TEST_F(Drawing, FineDetailAveragesOutInASmallWindow) {
    AlphaTexture lines({400, 1});
    // One texel in four is lit and four fall on each screen pixel, so the average is 255 / 4,
    // about 64 or hex 40. Sampling a single texel would give black or white.
    for (int x = 0; x < 400; x += 4) {
        lines.Write({x, 0}, {1, 1}, std::array<uint8_t, 1>{255});
    }
    NewObject().AddComponent<Custom>().Paint = [&](DrawList& list) {
        list.AddQuad(&lines, {.Min = {-0.5f, -0.5f}, .Size = {1, 1}}, Texture::WholeUv);
    };
    EXPECT_THAT(Draw().At(50, 50), IsColor("#404040"));
}

TEST_F(Drawing, ClipsNestAndEnd) {
    NewObject().AddComponent<Custom>().Paint = [](DrawList& list) {
        // In pixels the outer clip is x 10 to 60 and y 50 to 80, and the inner starts at x 50 and
        // y 60. What remains is 50 to 60 by 60 to 80, with the upper ends excluded.
        list.PushClip({.Min = {-0.4f, 0}, .Size = {0.5f, 0.3f}});
        list.PushClip({.Min = {0, 0.1f}, .Size = {1, 1}});
        list.AddQuad(nullptr, {.Min = {-1, -1}, .Size = {2, 2}}, {});
        list.PopClip();
        list.PopClip();
        // Lies outside both clips, so it shows up only if each push has been undone.
        list.AddQuad(nullptr, {.Min = {-0.5f, -0.5f}, .Size = {0.1f, 0.1f}}, {});
    };
    const Picture picture = Draw();
    for (const auto& [x, y] : {std::pair(50, 60), {59, 79}, {5, 5}}) {
        EXPECT_THAT(picture.At(x, y), IsColor("#ffffff")) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair(49, 60), {50, 59}, {60, 79}, {59, 80}}) {
        EXPECT_THAT(picture.At(x, y), IsColor("#000000")) << x << ", " << y;
    }
}

TEST_F(Drawing, TexturesFollowTheirPixelsAndAreReleasedWithTheirSourceAlone) {
    auto texture = std::make_unique<AlphaTexture>(Vector2Int{3, 2});
    auto& custom = NewObject().AddComponent<Custom>();
    custom.Paint = [&](DrawList& list) {
        list.SetColor({1, 0, 0, 1});
        list.AddQuad(texture.get(), {.Min = {-0.5f, -0.5f}, .Size = {1, 1}}, Texture::WholeUv);
    };
    EXPECT_THAT(Draw().At(95, 95), IsColor("#000000"));
    // Fills the right column after the texture has already been drawn, so the change has to reach
    // the graphics card again. The first value is the top row.
    texture->Write({2, 0}, {1, 2}, std::array<uint8_t, 2>{255, 128});
    EXPECT_THAT(Draw().At(95, 95), IsColor("#ff0000"));
    // Column 3 is just past a width of 3.
    EXPECT_THROW(texture->Write({3, 0}, {1, 1}, std::array<uint8_t, 1>{}), Error);

    custom.SetEnabled(false);
    // Going undrawn for a minute must not release the texture; destroying its source does, by the
    // next drawn frame.
    Wait(60);
    Draw();
    EXPECT_EQ(Graphics().Statistics().ResidentTextures, 1);
    texture.reset();
    Draw();
    EXPECT_EQ(Graphics().Statistics().ResidentTextures, 0);
}

/// Once its atlas has loaded, a page is never read from its file again, however long no frame draws it: the file is
/// damaged before the frame that draws it, which so would fail if it unpacked there.
TEST_F(Drawing, APageLongUndrawnIsNotUnpackedInTheFrameThatDrawsIt) {
    for (const bool isDrawnFirst : {true, false}) {
        const std::string atlas = isDrawnFirst ? "drawn" : "undrawn";
        WriteSprite(atlas, {"rg", "bw"});
        SceneObject& page = LoadScene(fmt::format("- {{name: A, SpriteRenderer: {{sprite: {}/sprite}}}}", atlas));
        // Run both ways, as a page that was drawn and one that was merely loaded may be held
        // differently.
        page.SetActive(isDrawnFirst);
        Draw();
        page.SetActive(false);
        Wait(60);
        Draw();
        // Written after the atlas has loaded, so the pixels checked below cannot come from this
        // file.
        Content.Write(fmt::format("atlases/{}.zst", atlas), "damaged");
        page.SetActive(true);
        const Picture picture = Draw();
        EXPECT_THAT(picture.At(45, 55), IsColor("#ff0000")) << atlas;
        EXPECT_THAT(picture.At(55, 45), IsColor("#ffffff")) << atlas;
        page.SetActive(false);
    }
}

TEST_F(Drawing, PagesThatWaitForTheirTurnToUnpackAreUnpackedWhereTheyAreRead) {
    constexpr Vector2Int Size{256, 256};
    // The fixed seed gives the same noise in each run.
    Random random(7);
    std::vector<std::string> pixels;
    std::vector<std::unique_ptr<FileTexture>> pages;
    for (int index = 0; index < 8; ++index) {
        // The reference is good until the next page is added, which may move the strings.
        std::string& page = pixels.emplace_back(static_cast<size_t>(Size.x * Size.y) * 4, '\0');
        std::ranges::generate(page, [&] { return static_cast<char>(random.Range(0, 255)); });
        const std::string path = fmt::format("atlases/noise{}.zst", index);
        Content.Write(path, PackedPage::Pack(page));
        pages.push_back(std::make_unique<FileTexture>(path, Size));
        pages.back()->UnpackAhead();
    }
    // The last ones begun are read first, most likely before their turn came.
    for (int index = 7; index >= 0; --index) {
        const FileTexture::Pixels read = pages[index]->ReadPixels();
        // The pixels come back as a bare pointer without a length, so the length is taken from
        // what was packed.
        EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(read.get()), pixels[index].size()), pixels[index])
            << index;
    }
}

TEST_F(Drawing, CamerasDrawByDepthAndConvertPoints) {
    Screen::Current().SetSize({100, 200});
    LoadScene(R"(
- {name: Over, position: [10, 0, -10], Camera: {orthographicSize: 2, depth: 1, layers: Other}}
- {name: Near, layer: Other, position: [10.5, 1], SpriteRenderer: {sprite: white/sprite, color: '#00ff00'}}
- {name: Far, scale: 9, SpriteRenderer: {sprite: white/sprite, sortingOrder: 9}})");
    // The upper camera shows 4 units on 200 pixels, or 50 pixels a unit. The green sprite, 0.5
    // right and 1 up from its centre, is thus at (50 + 25, 100 + 50). The white one has a higher
    // sorting order, but the depth of the cameras counts first.
    const Picture picture = Draw();
    EXPECT_THAT(picture.At(75, 150), IsColor("#00ff00"));
    EXPECT_THAT(picture.At(75, 50), IsColor("#ffffff"));

    const auto& camera = Find<Camera>("Over");
    // The third value is the distance from the camera, from z -10 to 0, and it is needed to find
    // the way back.
    EXPECT_EQ(camera.WorldToScreen({10.5f, 1, 0}), Vector3(75, 150, 10));
    EXPECT_EQ(camera.ScreenToWorld(Vector3(75, 150, 10)), Vector3(10.5f, 1, 0));
    EXPECT_THAT(Find<SpriteRenderer>("Near").Bounds().Min, IsNear(10.4f, 0.9f));
}

TEST_F(Drawing, ACameraWithPerspectiveShowsATurnedSpriteNarrowingAwayFromTheEye) {
    // How many pixels of a column, or of a row, are lit.
    const auto lit = [](const Picture& picture, int column, int row) {
        int count = 0;
        for (int i = 0; i < 100; ++i) {
            // Pass -1 for the column to count along a row; otherwise the row is ignored.
            count += (column >= 0 ? picture.At(column, i) : picture.At(i, row)).R > 0.5f ? 1 : 0;
        }
        return count;
    };
    const auto show = [&](float perspective, std::string_view object) {
        return Show(fmt::format(R"(
- {{name: Eye, Camera: {{orthographicSize: 0.5, depth: 1, layers: Other, perspective: {}}}}}
- {{name: Card, layer: Other, scale: 4, {} SpriteRenderer: {{sprite: white/sprite}}}})",
                                perspective, object));
    };

    // Turned about y, the side that comes nearer grows and the other shrinks; drawn flat, both keep their height.
    const Picture seen = show(2, "rotation: [0, 60, 0],");
    EXPECT_GT(lit(seen, 66, -1), lit(seen, 36, -1) + 12);
    const Picture flat = show(0, "rotation: [0, 60, 0],");
    EXPECT_EQ(lit(flat, 66, -1), lit(flat, 36, -1));
    // Off the middle, a sprite turned by the angle of the line of sight less 90 degrees is seen edge-on.
    const float edgeOn = std::atan(0.3f / 2) * 57.29578f - 90;
    EXPECT_LE(lit(show(2, fmt::format("position: [0.3, 0], rotation: [0, {}, 0],", edgeOn)), -1, 50), 1);
    EXPECT_GE(lit(show(0, fmt::format("position: [0.3, 0], rotation: [0, {}, 0],", edgeOn)), -1, 50), 4);
}

TEST_F(Drawing, ARenderTextureKeepsWhatItsCameraSawInFramesThatWereNeverDrawn) {
    SceneObject& studio = LoadScene(R"(
- {name: Portrait, Camera: {orthographicSize: 0.1, layers: Other, targetTexture: {size: [20, 20]}}}
- {name: Sitter, layer: Other, SpriteRenderer: {sprite: quarters/sprite}})");
    const RenderTexture* texture = Find<Camera>("Portrait").TargetTexture();
    // Steps without drawing: the camera and the sprite are gone before the picture is read, so it
    // has to have been taken for this frame.
    Step();
    studio.Destroy();
    Step();

    const Picture portrait = GraphicsContext::Read(*texture);
    EXPECT_THAT(portrait.At(5, 15), IsColor("#ff0000"));
    // These are the bytes with which a JPEG file begins.
    EXPECT_TRUE(portrait.EncodeJpg().starts_with("\xff\xd8\xff"));

    NewObject().AddComponent<Custom>().Paint = [&](DrawList& list) {
        list.AddQuad(texture, {.Min = {-0.5f, -0.5f}, .Size = {1, 1}}, Texture::WholeUv);
    };
    // Upper left stays upper left, so the texture is not drawn upside down.
    EXPECT_THAT(Draw().At(20, 80), IsColor("#ff0000"));
    EXPECT_THAT(Draw().At(20, 20), IsColor("#0000ff"));
}

TEST_F(Drawing, FaultyContentIsNamed) {
    using testing::ThrowsMessage;
    Content.Write("shaders/broken.frag", "void main() { result = nonsense; }");
    for (const char* atlas : {"garbled", "short", "cut"}) {
        // Writes good atlases first, so that each sprite is still described and just its page is
        // damaged below.
        WriteSprite(atlas, {"rgb", "kwr"});
    }
    Content.Write("atlases/garbled.zst", "1234");
    // This unpacks without fault but to the wrong size: 6 letters of 100 pixels at 4 bytes make
    // 2400.
    Content.Write("atlases/short.zst", Engine::PackedPage::Pack("1234"));
    const std::string packed = Content.Read("atlases/cut.zst");
    Content.Write("atlases/cut.zst", packed.substr(0, packed.size() - 1));
    for (const auto& [fields, message] : {std::pair("sprite: white/none", "white/none"),
                                          {"sortingLayer: Sideways", "a sorting layer"},
                                          {"material: {shader: none}", "a file in shaders"},
                                          {"sprite: garbled/sprite", "garbled.zst is damaged"},
                                          {"sprite: short/sprite", "short.zst holds 4 bytes of pixels where 2400"},
                                          {"sprite: cut/sprite", "cut.zst is damaged"},
                                          {"sprite: white/sprite, material: {shader: broken}", "nonsense"}}) {
        const std::string scene = fmt::format("- {{name: A, SpriteRenderer: {{{}}}}}", fields);
        // Matching the base class lets the errors differ in type, as the message is what counts.
        EXPECT_THAT([&] { Show(scene); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

} // namespace
} // namespace Vesperlock::Tests
