/*
 * Gives tests small sprites made from letters, a graphics context to draw with and a matcher for
 * the pixels that come out. WriteSprite expands the letters to raw pixels, packs them as an atlas
 * page and writes a manifest beside it, so a sprite is loaded as content like others.
 */
#include "Support/RenderTest.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Content/Yaml.h"
#include "Engine/EngineTypes.h"
#include "Engine/Render/PackedPage.h"

#include <fmt/format.h>

namespace Vesperlock {
namespace {

constexpr size_t LetterSize = 10;

// Repeats each letter over a square of pixels, four bytes to a pixel. Rows must be as long as the
// first: one row of two letters makes 20 by 10 pixels, or 800 bytes.
std::string PageOf(const std::vector<std::string_view>& rows) {
    std::string page;
    for (size_t y = 0; y < rows.size() * LetterSize; ++y) {
        for (size_t x = 0; x < rows.front().size() * LetterSize; ++x) {
            const char letter = rows[y / LetterSize][x / LetterSize];
            // One string for each of red, green, blue and alpha, listing the letters that light
            // it. "r" is in the first and last, so it gives ff 00 00 ff; "." is in none.
            for (const std::string_view lit : {"rw", "gw", "bw", "rgbwk"}) {
                page += lit.find(letter) != std::string_view::npos ? '\xff' : '\0';
            }
        }
    }
    return page;
}

// Writes a value back on one line, with lists one level deep. The comma after the last item is
// allowed in a YAML flow list.
std::string FlowText(const Engine::Node& node) {
    if (node.IsScalar()) {
        return node.Text();
    }
    std::string items;
    for (const Engine::Node& item : node.Items()) {
        items += item.Text() + ",";
    }
    return "[" + items + "]";
}

} // namespace

// GoogleTest finds this through the namespace of Color and uses it in failure messages: opaque red
// prints as "#ff0000ff".
void Engine::PrintTo(const Color& color, std::ostream* stream) {
    const glm::ivec4 bytes = glm::round(Vector4(color.R, color.G, color.B, color.A) * 255.0f);
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.x, bytes.y, bytes.z, bytes.w);
}

namespace Tests {

testing::Matcher<Engine::Color> IsColor(std::string_view color) {
    using Engine::Color;
    using testing::Field;
    const Color expected = Engine::ParseColor(color).value();
    // The tolerance is 4 of 255 levels for each channel. Alpha is not compared.
    const auto near = [](float level) { return testing::FloatNear(level, 4.0f / 255); };
    return AllOf(Field("R", &Color::R, near(expected.R)), Field("G", &Color::G, near(expected.G)),
                 Field("B", &Color::B, near(expected.B)));
}

void RenderTest::AddTypes() {
    Engine::AddEngineTypes(Engine::TypeRegistry::Current());
}

Engine::GraphicsContext& RenderTest::Graphics() {
    // Made at the first use, so a test that does not draw needs no context, and then kept for the
    // whole test.
    return _graphics ? *_graphics : _graphics.emplace();
}

void RenderTest::WriteSprite(std::string_view atlas, const std::vector<std::string_view>& rows,
                             std::string_view settings) const {
    // Needs at least one row. The text fills both the sprite's rect and its size, and also the
    // page's size, which the settings do not change.
    const std::string size = fmt::format("{}, {}", rows.front().size() * LetterSize, rows.size() * LetterSize);
    const std::string defaults = fmt::format("{{page: 0, rect: [0, 0, {0}], size: [{0}], offset: [0, 0], ppu: 100, "
                                             "pivot: [0.5, 0.5], border: [0, 0, 0, 0], opaque: false}}",
                                             size);
    const Engine::Node entry =
        Engine::ParseYaml(defaults, "defaults").MergedWith(Engine::ParseYaml(settings, "settings"));
    std::string manifest = fmt::format("pages: [{{file: {}.zst, size: [{}]}}]\nsprites:\n  sprite:\n", atlas, size);
    for (const auto& [key, value] : entry.Entries()) {
        manifest += fmt::format("    {}: {}\n", key.Text(), FlowText(value));
    }
    Content.Write(fmt::format("atlases/{}.yaml", atlas), manifest);
    Content.Write(fmt::format("atlases/{}.zst", atlas), Engine::PackedPage::Pack(PageOf(rows)));
}

} // namespace Tests
} // namespace Vesperlock
