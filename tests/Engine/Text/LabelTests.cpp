/*
 * Draws labels with a real font and judges them by their pixels, since position, outline, shadow
 * and sharpness show nowhere else. Show builds a new scene around one label, Draw takes the
 * picture, and Ink finds how many pixels have a given colour and the box around them. The last
 * test asks the label itself for its size after its rectangle was fitted to the text. Pixel rows
 * count upwards, so Max.y is the top of the ink.
 */
#include "Engine/Render/Screen.h"
#include "Engine/Text/Label.h"
#include "Support/RenderTest.h"

#include <set>

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

/// The pixels of one colour.
struct Ink {
    // Max lies one past the last pixel: a single pixel at (3, 4) gives Min (3, 4) and Max (4, 5).
    // If nothing matches, Count is 0 and Min stays far above Max, so look at Count before trusting
    // the box.
    Ink(const Picture& picture, std::string_view color) {
        const auto matcher = IsColor(color);
        for (int y = 0; y < picture.Size.y; ++y) {
            for (int x = 0; x < picture.Size.x; ++x) {
                if (matcher.Matches(picture.At(x, y))) {
                    ++Count;
                    Min = glm::min(Min, Vector2(x, y));
                    Max = glm::max(Max, Vector2(x, y) + 1.0f);
                }
            }
        }
    }

    int Count = 0;
    Vector2 Min{1e6f};
    Vector2 Max{0};
};

/// A label of 200 by 100 in the middle of a black screen of 240 by 160.
class LabelTest : public RenderTest {
protected:
    // The first text goes inside the Label, the second beside it on the same object. Each call
    // restarts the engine, so a test can call it repeatedly but should use the newest reference.
    Label& Show(std::string_view fields, std::string_view more = "") {
        Restart();
        Screen::Current().SetSize({240, 160});
        LoadScene(fmt::format(R"(
- {{name: Camera, position: [0, 0, -10], Camera: {{clearColor: "#000000"}}}}
- name: Canvas
  rect: {{}}
  Canvas: {{camera: Camera}}
  children:
    - {{name: Text, rect: {{size: [200, 100]}}, Label: {{{}}}, {}}}
)",
                              fields, more));
        Step();
        return Find<Label>("Text");
    }
};

TEST_F(LabelTest, StandsWhereItIsAligned) {
    Show("text: HH");
    const Ink centred(Draw(), "#ffffff");
    EXPECT_LT(glm::distance((centred.Min + centred.Max) / 2.0f, {120, 80}), 1.5f);

    Show("text: HH, align: Left, verticalAlign: Top");
    const Ink first(Draw(), "#ffffff");
    // The label covers x 20 to 220 and y 30 to 130. The ink begins a little inside that corner
    // because of the room the font keeps around its letters.
    EXPECT_LT(glm::distance(Vector2(first.Min.x, first.Max.y), {23, 120}), 2);

    Show("text: HH, align: Right, verticalAlign: Bottom");
    const Ink last(Draw(), "#ffffff");
    EXPECT_LT(glm::distance(Vector2(last.Max.x, last.Min.y), {217, 40}), 2);
}

TEST_F(LabelTest, DrawsCyrillicLettersAndNotTheMissingGlyph) {
    for (const char* font : {"font: Body", "font: BodyBold", "font: Title"}) {
        Label& label = Show(font);
        std::set<std::vector<uint8_t>> pictures;
        for (const char* text : {"", "Ж", "ё", "灯"}) {
            label.SetText(text);
            pictures.insert(Draw().Pixels);
        }
        // A letter that the font lacks would look just like the last text, which the fonts do not
        // cover, and one drawn as nothing would equal the empty text. Either way the set would
        // hold fewer than four pictures.
        EXPECT_EQ(pictures.size(), 4) << font;
    }
}

TEST_F(LabelTest, ColourIsForTheLettersWhileAlphaFadesEverything) {
    WriteSprite("dot", {"g"});
    Label& label = Show(R"(text: 'H<color=#ffff00>H</color><sprite name="Dot">', size: 60, color: "#ff0000",
        outline: {color: "#0000ff", width: 0.1}, shadow: {color: "#00ffff", offset: [0, -0.2]},
        pictures: {sprites: {Dot: dot/sprite}})");
    const Picture picture = Draw();
    const Ink letter(picture, "#ff0000");
    const Ink tagged(picture, "#ffff00");
    const Ink dot(picture, "#00ff00");
    EXPECT_GT(std::min({letter.Count, tagged.Count, dot.Count}), 300);
    EXPECT_LT(letter.Max.x, tagged.Min.x);
    EXPECT_LT(tagged.Max.x, dot.Min.x);
    // An outline of 0.1 at size 60 reaches 6 pixels below the letters. The shadow is that outlined
    // shape moved down by 0.2 * 60 = 12, so it reaches 18.
    EXPECT_NEAR(Ink(picture, "#0000ff").Min.y, letter.Min.y - 6, 1);
    EXPECT_NEAR(Ink(picture, "#00ffff").Min.y, letter.Min.y - 18, 1);
    // Shadow, outline and letters in one, and the picture.
    EXPECT_EQ(Graphics().Statistics().DrawCalls, 2);

    label.SetAlpha(0.5f);
    const Picture faded = Draw();
    // Half of full green over black is #008000, and the tolerance of a tenth allows for edge
    // pixels.
    EXPECT_NEAR(Ink(faded, "#008000").Count, dot.Count, dot.Count / 10.0);
    EXPECT_EQ(Ink(faded, "#0000ff").Count + Ink(faded, "#ffff00").Count + Ink(faded, "#00ffff").Count, 0);
}

TEST_F(LabelTest, EdgesStayOnePixelSoftUnderAnyScale) {
    for (const char* scale : {"scale: [1, 1]", "scale: [9, 9]"}) {
        Show("text: l", scale);
        const Picture picture = Draw();
        int solid = 0;
        int soft = 0;
        // One row through the middle crosses the single stem of the letter, so at most one soft
        // pixel is allowed for each of its two sides.
        for (int x = 0; x < picture.Size.x; ++x) {
            const float level = picture.At(x, 80).R;
            solid += level > 0.98f ? 1 : 0;
            soft += level > 0.02f && level <= 0.98f ? 1 : 0;
        }
        EXPECT_GE(solid, 2) << scale;
        EXPECT_LE(soft, 2) << scale;
    }
}

TEST_F(LabelTest, ARectangleFittedToItsTextHoldsItAtFullSize) {
    for (const char* fit : {"FitToContent: {height: true}", "FitToContent: {width: true, height: true}"}) {
        Label& label = Show("minSize: 10, text: a", fit);
        // The rectangle was first fitted to one letter. Were the text shrunk into that old size
        // instead of the rectangle growing, minSize would let it drop below 40.
        label.SetText("Фонари погасли в сумерках, и город уснул");
        Step();
        EXPECT_EQ(label.ShownSize(), 40) << fit;
        EXPECT_FALSE(label.Overflows()) << fit;
    }
}

} // namespace
} // namespace Vesperlock::Tests
