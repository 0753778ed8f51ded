/*
 * Times one picture of 3 full-screen layers and 100 sprites, drawn once by direct GL calls and
 * once by the engine's scene, camera and sprite renderers. Both take their rectangles from Quads
 * and their pixels from PixelsOf, so the gap between the two times is the engine's own work. Each
 * benchmark prepares everything, draws one frame outside the measure and then repeats that frame.
 */
#include "Allocations.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Gl/Program.h"
#include "Engine/Render/Gl/Surface.h"
#include "Engine/Render/GraphicsContext.h"
#include "Engine/Render/PackedPage.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Support/TemporaryFolder.h"

namespace Vesperlock::Bench {
namespace {

using namespace Engine;

constexpr Vector2Int ScreenSize{1080, 1920};
constexpr Vector2Int SpriteSize{108, 108};
constexpr int LayerCount = 3;
constexpr int SpriteCount = 100;

/// Half transparent, so that every layer has to be blended.
std::string PixelsOf(Vector2Int size) {
    // Four bytes a pixel, all 0x80, so alpha is 128 of 255; the loop then changes the first byte
    // of each pixel.
    std::string pixels(static_cast<size_t>(size.x * size.y) * 4, '\x80');
    for (size_t index = 0; index < pixels.size(); index += 4) {
        // Gives 0, 4, up to 124, then 1, 5 and so on. It stays at or below 126, under the alpha of
        // 128, as colour already multiplied by alpha must for the blending in Floor.
        pixels[index] = static_cast<char>(index % 127);
    }
    return pixels;
}

/// The picture both benchmarks draw, in pixels: the full-screen layers, then the sprites.
std::vector<Rect> Quads() {
    std::vector<Rect> quads(LayerCount, Rect{.Size = ScreenSize});
    // The fixed seed gives both benchmarks the same positions.
    Random random(1);
    // The room is 972 by 1812, so a sprite placed at its far end still lies wholly on the screen.
    const Vector2 room = ScreenSize - SpriteSize;
    for (int index = 0; index < SpriteCount; ++index) {
        quads.push_back({.Min = {random.Range(0.0f, room.x), random.Range(0.0f, room.y)}, .Size = SpriteSize});
    }
    return quads;
}

/// Positions and texture coordinates, in a new vertex array that stays bound.
void UploadQuads() {
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    for (const Rect& quad : Quads()) {
        // Two triangles of three corners each, without an index buffer. Floor counts on these six
        // vertices per quad when it works out its draw ranges.
        for (const Vector2 corner : {Vector2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            positions.push_back(quad.Min + quad.Size * corner);
            uvs.push_back(corner);
        }
    }
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    glBindVertexArray(name);
    // Location 0 gets the positions and location 1 the texture coordinates. The vertex array
    // remembers the buffer bound at each glVertexAttribPointer call, so the one variable can be
    // reused for every name.
    for (GLuint location = 0; const auto* data : {&positions, &uvs}) {
        glGenBuffers(1, &name);
        glBindBuffer(GL_ARRAY_BUFFER, name);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(*data).size_bytes()), data->data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    }
}

/// What the picture costs in bare GL: the measure for the frames of the engine and of the game.
void Floor(benchmark::State& state) {
    const GraphicsContext graphics;
    Gl::Surface target(ScreenSize, Gl::Surface::Format::Rgba);
    const Gl::Surface layer(ScreenSize, Gl::Surface::Format::Rgba);
    const Gl::Surface sprite(SpriteSize, Gl::Surface::Format::Rgba);
    layer.Upload(PixelsOf(ScreenSize).data());
    sprite.Upload(PixelsOf(SpriteSize).data());
    UploadQuads();
    const Gl::Program program("void main() { result = texture(_MainTex, uv); }", "the floor");
    program.Use();
    // Scale first, then offset: x = 1080 becomes 1080 * 2 / 1080 - 1 = 1, the right edge, and x =
    // 0 becomes -1, the left.
    glUniform4f(program.Projection(), 2.0f / ScreenSize.x, 2.0f / ScreenSize.y, -1, -1);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, ScreenSize.x, ScreenSize.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const auto draw = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glBindTexture(GL_TEXTURE_2D, layer.Name());
        glDrawArrays(GL_TRIANGLES, 0, LayerCount * 6);
        glBindTexture(GL_TEXTURE_2D, sprite.Name());
        // The layers take vertices 0 to 17, so the sprites start at 18 and take 600.
        glDrawArrays(GL_TRIANGLES, LayerCount * 6, SpriteCount * 6);
        // GL may only queue the commands; waiting for them puts the drawing itself into the
        // measured time.
        glFinish();
    };
    draw();
    for ([[maybe_unused]] const auto iteration : state) {
        draw();
    }
}

/// A sprite of one pixel per unit, in an atlas of its own.
const Sprite* WriteSprite(const Tests::TemporaryFolder& content, std::string_view atlas, Vector2Int size) {
    content.Write(fmt::format("atlases/{}.zst", atlas), PackedPage::Pack(PixelsOf(size)));
    // fmt turns the doubled braces into single ones; {0} is the atlas name, {1} and {2} are the
    // width and height.
    content.Write(fmt::format("atlases/{}.yaml", atlas), fmt::format(R"(
pages: [{{file: {0}.zst, size: [{1}, {2}]}}]
sprites:
  all: {{page: 0, rect: [0, 0, {1}, {2}], size: [{1}, {2}], offset: [0, 0], pivot: [0, 0], border: [0, 0, 0, 0],
        ppu: 1, opaque: false}})",
                                                                     atlas, size.x, size.y));
    return FindSprite(fmt::format("{}/all", atlas));
}

/// The same picture through the engine, step included.
void Sprites(benchmark::State& state) {
    const Tests::TemporaryFolder content;
    Application application({.ContentFolders = {content.Path()}});
    GraphicsContext graphics;
    const Sprite* layer = WriteSprite(content, "layer", ScreenSize);
    const Sprite* sprite = WriteSprite(content, "sprite", SpriteSize);

    SceneObject& root = World::Current().AddScene(std::make_unique<SceneObject>("Scene")).Root();
    auto& camera = root.CreateChild("Camera").AddComponent<Camera>();
    // The orthographic size is half the height, 960 units, so with one pixel per unit the view is
    // 1920 units high.
    camera.SetOrthographicSize(ScreenSize.y / 2.0f);
    // With its centre at (540, 960) the view starts at the origin, which lets the pixel positions
    // of Quads serve as world positions.
    camera.Transform().SetPosition({Vector2(ScreenSize) / 2.0f, 0});
    for (const Rect& quad : Quads()) {
        auto& renderer = root.CreateChild("Sprite").AddComponent<SpriteRenderer>();
        // Quads holds just two sizes, so the size tells a layer from a sprite.
        renderer.SetSprite(quad.Size == Vector2(ScreenSize) ? layer : sprite);
        renderer.Transform().SetPosition({quad.Min, 0});
    }

    const auto frame = [&] {
        application.Step(1.0f / 60);
        graphics.DrawOffscreen();
    };
    // Keeps the costs of a first frame out of the measure and the allocation count, and fills the
    // statistics read next.
    frame();
    state.counters["draws"] = graphics.Statistics().DrawCalls;
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] const auto iteration : state) {
        frame();
    }
}

// Real time, because a thread that waits for GL may use little processor time.
BENCHMARK(Floor)->Name("Frame/Floor")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Sprites)->Name("Frame/Sprites")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Vesperlock::Bench
