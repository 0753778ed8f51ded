/*
 * Checks how text is broken into lines, shrunk to its box and styled, and that odd input does not
 * upset the layout. Make loads a label into the scene and gives it its text, and the tests read
 * the finished layout back through the label. Lines turns that layout into a string again, so
 * expected breaks can be written as plain text. Boxes are given in world units of 100 layout units
 * each, so a width of 3 is 300.
 */
#include "Engine/Content/Instantiate.h"
#include "Engine/Text/SceneLabel.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Unicode.h"
#include "Support/RenderTest.h"

#include <random>

namespace Vesperlock::Tests {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class TextLayoutTest : public RenderTest {
protected:
    SceneLabel& Make(std::string_view fields, std::string_view text) {
        // A fresh number in each name keeps Find from returning a label made earlier in the same
        // test.
        const std::string name = fmt::format("Label{}", ++_labels);
        LoadScene(fmt::format("- {{name: {}, SceneLabel: {{{}}}}}", name, fields));
        auto& label = Find<SceneLabel>(name);
        label.SetText(text);
        return label;
    }

    /// The lines that it shows, with a bar between them.
    static std::string Lines(const SceneLabel& label) {
        std::u32string lines;
        const auto& glyphs = label.Layout().Glyphs;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            // A glyph starts a new line when it lies more than a font size below the one before;
            // smaller differences in height do not count.
            lines += i > 0 && glyphs[i].Position.y < glyphs[i - 1].Position.y - label.ShownSize() ? U"|" : U"";
            lines += glyphs[i].Glyph->Character;
        }
        return EncodeUtf8(lines);
    }

private:
    int _labels = 0;
};

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
    // Spaces at a break vanish, a hyphen stays on the upper line, and a dash does not begin a
    // line. A no-break space keeps its two words together, and a minus sign is not parted from its
    // number.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"свет   фонаря", "свет|фонаря"},     {"a\r\nb", "a|b"},
        {"когда-нибудь", "когда-|нибудь"},    {"а вот он — я", "а вот|он — я"},
        {"а вот\u00A0оно", "а|вот\u00A0оно"}, {"minus -1000", "minus|-1000"},
    };
    for (const auto& [text, expected] : cases) {
        const SceneLabel& label = Make("size: 40, box: [1.55, 2]", text);
        EXPECT_EQ(Lines(label), expected);
        EXPECT_FALSE(label.Overflows()) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksNoMoreThanNeededAndAdmitsWhatStillDoesNotFit) {
    SceneLabel& label = Make("size: 60, minSize: 30, box: [3, 0.8]", "Lamp");
    EXPECT_EQ(label.ShownSize(), 60);

    label.SetText("Коллекционирование");
    // Measure gives the unwrapped width at the full size of 60. If that were 400, the text would
    // shrink to floor(60 * 300 / 400) = 45.
    EXPECT_EQ(label.ShownSize(), std::floor(60 * 300 / label.Measure(INFINITY).x));
    EXPECT_EQ(label.Layout().LineCount, 1);
    EXPECT_FALSE(label.Overflows());

    // At the smallest size the first text is still too high for 80 and the second too wide for
    // 300, so the label stays at 30 and reports the overflow.
    for (const char* text : {"one\ntwo\nthree", "Достопримечательностями"}) {
        label.SetText(text);
        EXPECT_EQ(label.ShownSize(), 30);
        EXPECT_TRUE(label.Overflows()) << text;
    }
    EXPECT_TRUE(Make("wrap: false, box: [1, 9]", "a b c d e f g").Overflows());
}

TEST_F(TextLayoutTest, ALabelsOwnFieldsWinOverItsStyleInAnyOrderAndInCopies) {
    Content.Write("styles/text.yaml", "Loud: !TextStyle {font: Title, size: 70, align: Left, color: '#ff0000'}");
    // One field stands before the style and one after it, since the order must not matter.
    const SceneLabel& original = Make("size: 50, style: Loud, lineSpacing: 2", "a\nb");
    auto& label = Instantiate(original, NewObject());
    EXPECT_EQ(label.Look().Font, Typeface::Title);
    label.SetText("a\nb");
    // The first line counts once and the second twice because of lineSpacing, which makes 3 line
    // heights at the label's own size of 50, not the style's 70.
    EXPECT_FLOAT_EQ(label.Measure(INFINITY).y, 50 * TextLayout::LineHeight * 3);
    label.SetAlpha(0.5f);
    EXPECT_EQ(label.Color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Make("color: '#0000ff', style: Loud", "").Color(), (Color{0, 0, 1, 1}));
}

TEST_F(TextLayoutTest, LiteralTextShowsItsTagsAndAnUnknownPictureIsLogged) {
    SceneLabel& label = Make("box: [9, 1]", "<b>a</b>");
    EXPECT_EQ(Lines(label), "a");
    label.SetLiteral(true);
    EXPECT_EQ(Lines(label), "<b>a</b>");

    Make("style: Body", R"(<sprite name="Coins"><sprite name="Moon">)").Layout();
    // Exactly one error is expected, so the known picture must pass without one.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Moon'")));
}

TEST_F(TextLayoutTest, AnyBytesCanBeLaidOutInAnyBox) {
    // The pieces mix tags, broken UTF-8, a combining accent, right-to-left letters and a zero
    // byte. That last one needs its length given, or the view would end before it.
    const std::array<std::string_view, 16> pieces{"<",  ">",   "<b>", "</color>", "<color=#102030>", " ",
                                                  "\n", "-",   "ж",   "\xD0",     "\xF4\x90",        "\u0301",
                                                  "😀", "ffi", "שם",  {"\0", 1}};
    std::mt19937 random(1); // NOLINT(cert-msc32-c,cert-msc51-cpp): the same texts on every run
    for (const char* fields : {"box: [0, 0]", "box: [0.7, 3], minSize: 30, font: Title"}) {
        SceneLabel& label = Make(fields, "");
        for (int round = 0; round < 300; ++round) {
            std::string text;
            for (auto count = random() % 20; count > 0; --count) {
                text += pieces[random() % pieces.size()];
            }
            label.SetText(text);
            // Adding both coordinates tests them at once, as an infinity or a NaN in either makes
            // the sum not finite.
            ASSERT_TRUE(std::isfinite(label.Layout().End.x + label.Layout().End.y)) << text;
        }
    }
}

TEST_F(TextLayoutTest, TheFontsCoverBothLanguagesAndSayWhatTheyLack) {
    // The line break and the no-break space must count as covered too, although they have no shape
    // to draw.
    for (const char32_t character : std::u32string_view(U"AzЁёЩя«»—…’№×\n\u00A0")) {
        EXPECT_TRUE(Font::AllCover(character)) << static_cast<int>(character);
    }
    EXPECT_FALSE(Font::AllCover(U'灯'));
}

} // namespace
} // namespace Vesperlock::Tests
