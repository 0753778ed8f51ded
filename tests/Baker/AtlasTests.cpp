/*
 * Bakes small SVG drawings into atlases and checks the manifest text and the unpacked pixels, then
 * tests the page layout by itself. The atlas tests write art into the fixture's content folder,
 * bake, and read the result back, so they cover the whole path from drawing to page. The layout
 * test needs no files and checks geometry only.
 */
#include "BakeFixture.h"
#include "Baker/Art/PageLayout.h"
#include "Baker/Art/SpriteRenderer.h"
#include "Engine/Render/PackedPage.h"

#include <regex>

namespace Vesperlock::Baker {
namespace {

using testing::HasSubstr;

class AtlasTest : public BakeFixture {
protected:
    /// The first page of a baked atlas, unpacked as the game unpacks it.
    std::string FirstPage(const std::string& atlas) const {
        const std::string manifest = ReadFile(Baked(fmt::format("atlases/{}.yaml", atlas)));
        std::smatch size;
        // The page size is read from the manifest, since the buffer must be sized before
        // unpacking.
        EXPECT_TRUE(std::regex_search(manifest, size, std::regex(R"(\.0\.zst", size: \[(\d+), (\d+)\])")));
        const std::string path = fmt::format("atlases/{}.0.zst", atlas);
        // Four bytes per pixel: a page of 6 by 5 takes 120 bytes.
        std::string pixels(std::stoul(size[1]) * std::stoul(size[2]) * 4, '\0');
        Engine::PackedPage::Unpack(ReadFile(Baked(path)), {reinterpret_cast<uint8_t*>(pixels.data()), pixels.size()},
                                   path);
        return pixels;
    }
};

TEST_F(AtlasTest, SpriteIsTrimmedPremultipliedAndExtruded) {
    WriteFile(Content("art/rooms/attic/_defs.svg"),
              Svg("", "<defs><rect id='r' x='3' y='1' width='2' height='1' fill='red' opacity='0.2'/></defs>"));
    WriteFile(Content("art/rooms/attic/veil.svg"), Svg("width='8' height='6' data-pivot='0.5 0'", "<use href='#r'/>"));
    BakeCleanly();

    // The 2 by 1 rectangle is trimmed out of its 8 by 6 picture, and offset [3, 1] records where
    // it was, counted from the top left. Two pixels of margin on each side make the page 2 + 4 = 6
    // by 1 + 4 = 5.
    EXPECT_EQ(ReadFile(Baked("atlases/rooms/attic.yaml")),
              "pages:\n  - {file: \"attic.0.zst\", size: [6, 5]}\nsprites:\n"
              "  \"veil\": {page: 0, rect: [2, 2, 2, 1], size: [8, 6], offset: [3, 1], pivot: [0.5, 0], "
              "border: [0, 0, 0, 0], ppu: 100, opaque: false}\n");
    std::string page;
    for (int pixel = 0; pixel < 6 * 5; ++pixel) {
        // Red at opacity 0.2 is 255 * 0.2 = 51, and premultiplying leaves 51 in both red and
        // alpha. All 30 pixels are equal because the margin repeats the sprite's edge.
        page += {51, 0, 0, 51};
    }
    EXPECT_EQ(FirstPage("rooms/attic"), page);
}

TEST_F(AtlasTest, SheetGivesDefaultsAndNineSlicesKeepTheirMargins) {
    WriteFile(Content("art/ui/sheet.svg"), Svg("data-sheet='' data-ppu='50'", R"(
        <defs><rect id='r' width='2' height='2'/></defs>
        <svg id='frame' width='9' height='7' data-border='1 2 3 4'><use href='#r'/></svg>
        <svg id='dot' width='8' height='8' viewBox='0 0 4 4' data-ppu='25'><use href='#r'/></svg>)"));
    BakeCleanly();

    const std::string manifest = ReadFile(Baked("atlases/ui.yaml"));
    // The text starts inside the rect, so the sprite's place on the page does not matter. The
    // frame keeps its full 9 by 7 although only 2 by 2 is drawn, since trimming would shift its
    // border margins; its ppu of 50 comes from the sheet.
    EXPECT_THAT(manifest,
                HasSubstr("9, 7], size: [9, 7], offset: [0, 0], pivot: [0.5, 0.5], border: [1, 2, 3, 4], ppu: 50"));
    // The viewBox doubles the 2 by 2 square to 4 by 4, which is what remains after trimming. Its
    // own ppu of 25 overrides the sheet's.
    EXPECT_THAT(manifest, HasSubstr("4, 4], size: [8, 8]"));
    EXPECT_THAT(manifest, HasSubstr("ppu: 25, opaque: true"));
}

TEST_F(AtlasTest, GlyphsDrawAlsoWhenMadeOfSeveralCodePoints) {
    // One code point, one followed by a variation selector, and two joined by a zero-width joiner.
    for (const char* emoji : {"🔑", "🕯\uFE0F", "🐈\u200D⬛"}) {
        const std::string image = fmt::format("<image href='glyph:{}' width='136' height='128'/>", emoji);
        const auto sprites = RenderSprites({{"prop.svg", Svg("width='136' height='128'", image)}, std::nullopt}, {});
        // A glyph that failed to draw would leave little or nothing after trimming, far below 100
        // of the 128 rows.
        EXPECT_GT(sprites.at(0).Trimmed.Height, 100) << emoji;
    }
}

TEST_F(AtlasTest, AScaledCropOfAnotherSpriteFollowsItsSource) {
    WriteFile(Content("art/room/wall.svg"), Svg("width='40' height='20'", "<use href='#right-half'/>"));
    // The 40 by 20 wall is drawn at a tenth of its size and moved left by 2, so the 2 by 2 preview
    // shows just its right half.
    WriteFile(Content("art/previews/wall.svg"),
              Svg("width='2' height='2'", "<image href='sprite:room/wall' x='-2' width='4' height='2'/>"));
    for (const auto& [colour, pixel] :
         {std::pair{"#330000", std::string{51, 0, 0, '\xff'}}, std::pair{"#000033", std::string{0, 0, 51, '\xff'}}}) {
        const std::string half = fmt::format("<rect id='right-half' x='20' width='20' height='20' fill='{}'/>", colour);
        // The second pass changes only this shared definition. The preview must still be baked
        // anew, through the wall that uses it. Hex 33 is 51, the value expected in the pixel.
        WriteFile(Content("art/room/_defs.svg"), Svg("", "<defs>" + half + "</defs>"));
        BakeCleanly();
        EXPECT_THAT(ReadFile(Baked("atlases/previews.yaml")), HasSubstr("opaque: true"));
        EXPECT_THAT(FirstPage("previews"), testing::StartsWith(pixel));
    }
}

TEST(PageLayoutTest, EveryPictureGetsRoomOfItsOwnWithinTheLargestPage) {
    std::vector<Size> sizes{{4096, 10}, {1500, 1000}};
    for (int index = 0; index < 60; ++index) {
        // Sides run from 300 to 899 and are the same on every run: index 20 gives 300 + 740 % 600
        // = 440 by 300 + 1820 % 600 = 320.
        sizes.push_back({300 + index * 37 % 600, 300 + index * 91 % 600});
    }
    std::vector<int> timesPlaced(sizes.size());
    const std::vector<PageLayout> pages = LayOutPages(sizes);
    EXPECT_EQ(pages.size(), 4U);
    for (const PageLayout& page : pages) {
        EXPECT_LE(std::max(page.Extent.Width, page.Extent.Height), MaxPageSide);
        std::vector<Rect> taken;
        for (const Placement& placement : page.Placements) {
            ++timesPlaced[placement.Index];
            const Size size = sizes[placement.Index];
            // A placement marks the picture itself, so the rectangle is grown by the padding on
            // all sides; the margins too must fit the page and stay apart.
            const Rect rect{placement.X - page.Padding, placement.Y - page.Padding, size.Width + 2 * page.Padding,
                            size.Height + 2 * page.Padding};
            EXPECT_TRUE(rect.X >= 0 && rect.X + rect.Width <= page.Extent.Width);
            EXPECT_TRUE(rect.Y >= 0 && rect.Y + rect.Height <= page.Extent.Height);
            for (const Rect& other : taken) {
                // Two rectangles are apart when one begins at or past the other's end on either
                // axis, so touching edges are allowed.
                EXPECT_TRUE(rect.X >= other.X + other.Width || other.X >= rect.X + rect.Width ||
                            rect.Y >= other.Y + other.Height || other.Y >= rect.Y + rect.Height);
            }
            taken.push_back(rect);
        }
    }
    // Catches a picture left out as well as one placed twice.
    EXPECT_THAT(timesPlaced, testing::Each(1));
}

} // namespace
} // namespace Vesperlock::Baker
