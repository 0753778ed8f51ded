/*
 * Checks how an image stretches, slices, fills and trims its sprite. Each case loads one image of
 * 400 by 400, samples the middles of sixteen cells and turns their colours into letters, so that
 * the result reads like a small map of the picture.
 */
#include "Engine/UI/Image.h"
#include "Support/InterfaceTest.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

struct ImageCase {
    std::string Component;
    /// The middles of a grid of four by four cells over the image, top first.
    std::string Expected;
};

class ImageTest : public InterfaceTest, public testing::WithParamInterface<ImageCase> {};

// Red, green and blue count 4, 2 and 1 as an index into the letters: pure green gives 2, hence
// 'g', and black gives '.'. Unexpected mixtures become '?', which no case expects.
char LetterOf(Color color) {
    return ".bg?r??w"[(color.R > 0.5f ? 4 : 0) + (color.G > 0.5f ? 2 : 0) + (color.B > 0.5f ? 1 : 0)];
}

TEST_P(ImageTest, Shows) {
    WriteSprite("quarters", {"rg", "bw"});
    WriteSprite("wide", {"rg"});
    WriteSprite("frame", {"rrr", "rgb", "rrr"}, "{border: [10, 10, 10, 10]}");
    WriteSprite("trimmed", {"rg", "bw"}, "{size: [40, 20], offset: [20, 0]}");
    LoadCanvas("\n  - {name: Image, rect: at(0, 0, 400, 400), " + GetParam().Component + "}");

    const Picture picture = Draw();
    std::string seen;
    // Row 3 is the top one, since y grows upward, so rows are read downward to match the way the
    // expectations are written.
    for (int row = 3; row >= 0; --row) {
        for (int column = 0; column < 4; ++column) {
            seen += LetterOf(picture.At(50 + column * 100, 50 + row * 100));
        }
        seen += row > 0 ? " " : "";
    }
    EXPECT_EQ(seen, GetParam().Expected) << GetParam().Component;
}

// Frame borders are 10 wide, so the cell middles miss them until borderScale makes them 100. A
// sliced fill of 0.75 is a bar 300 wide that keeps both ends, while a plain sprite is simply cut
// at 300. Radial fills run clockwise from the top: 0.6 is 216 degrees, which takes in the bottom
// cell at 198 but not its neighbour at 225. For the trimmed sprite the sweep turns about the
// middle of the whole image, so both columns of its right half show.
INSTANTIATE_TEST_SUITE_P(
    , ImageTest,
    testing::ValuesIn(std::vector<ImageCase>{
        {"Image: {sprite: quarters/sprite}", "rrgg rrgg bbww bbww"},
        {"Image: {sprite: wide/sprite, keepAspect: true}", ".... rrgg rrgg ...."},
        {"Image: {sprite: frame/sprite}", "gggg gggg gggg gggg"},
        {"Image: {sprite: frame/sprite, borderScale: 10}", "rrrr rggb rggb rrrr"},
        {"Image: {sprite: frame/sprite, borderScale: 10, fill: Horizontal, fillAmount: 0.75}", "rrr. rgb. rgb. rrr."},
        // Shorter than its two ends, a bar is cut rather than squeezed, so that its ends keep their shape.
        {"Image: {sprite: frame/sprite, borderScale: 10, fill: Horizontal, fillAmount: 0.2}", "r... r... r... r..."},
        {"Image: {sprite: frame/sprite, borderScale: 10, fill: Horizontal, fillAmount: 0.2, reverseFill: true}",
         "...r ...b ...b ...r"},
        {"Image: {sprite: quarters/sprite, fill: Horizontal, fillAmount: 0.75}", "rrg. rrg. bbw. bbw."},
        {"Image: {sprite: quarters/sprite, fill: Vertical, fillAmount: 0.25, reverseFill: true}",
         "rrgg .... .... ...."},
        {"Image: {fill: Vertical, fillAmount: 0.25}", ".... .... .... wwww"},
        {"Image: {fill: Horizontal, fillAmount: 0}", ".... .... .... ...."},
        {"Image: {sprite: quarters/sprite, fill: Radial, fillAmount: 0.6}", "..gg ..gg ..ww .bww"},
        {"Image: {sprite: quarters/sprite, fill: Radial, fillAmount: 0.25, reverseFill: true}", "rr.. rr.. .... ...."},
        {"Image: {sprite: trimmed/sprite, fill: Radial, fillAmount: 0.25}", "..rg ..rg .... ...."},
    }));

} // namespace
} // namespace Vesperlock::Tests
