/*
 * Taps, types and presses keys on a text field in a small interface, then checks its text, its
 * focus, its placeholder and its caret. Input is handed to the engine first and takes effect in
 * the step that follows, which is why the helpers end with one. The field shows its text through
 * one child and its hint through another, and reports edits to a counter on its own object.
 */
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextField.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Canvas.h"
#include "Support/RenderTest.h"

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

struct EditCounter final : Component {
    static void Describe(Schema<EditCounter>& schema) {
        schema.Action("Count", [](EditCounter& counter) { ++counter.Edits; });
    }

    int Edits = 0;
};

class TextFieldTest : public RenderTest {
protected:
    static constexpr Vector2 OnField{200, 100};

    void SetUp() override {
        RenderTest::SetUp();
        TypeRegistry::Current().Add<EditCounter>();
        Screen::Current().SetSize({400, 200});
        LoadScene(R"(
- {name: Camera, position: [0, 0, -10], Camera: {clearColor: "#000000"}}
- name: Canvas
  rect: {}
  Canvas: {camera: Camera}
  CanvasHitTester: {}
  children:
    - name: Field
      rect: {size: [240, 60]}
      Image: {color: "#000000"}
      EditCounter: {}
      TextField: {label: Text, placeholder: Hint, maxLength: 8, onChange: EditCounter.Count}
      children:
        - {name: Text, rect: {size: [240, 60]}, Label: {}}
        - {name: Hint, rect: {}}
)");
        Step();
    }

    // Down and up go into separate steps, so the field sees a press and then a release.
    void Tap(Vector2 point) {
        Input::Current().FingerDown(1, point);
        Step();
        Input::Current().FingerUp(1, point);
        Step();
    }

    void Type(std::string text) {
        Input::Current().TypeText(std::move(text));
        Step();
    }

    static TextField& Field() { return Find<TextField>("Field"); }
    // The hint stays in the scene throughout; finding nothing under its name is taken to mean that
    // the field has switched it off.
    static bool ShowsPlaceholder() { return World::Current().Find("Hint") != nullptr; }
};

TEST_F(TextFieldTest, EditsByCharacterAndShowsTagsAsTyped) {
    Type("ignored");
    Tap(OnField);
    Type("<b>\n\xFF😀Ёжики!");
    // The line break, the bad byte and the emoji are dropped. The three characters of the tag and
    // five letters then make the limit of 8, so the exclamation mark is refused.
    EXPECT_EQ(Field().Text(), "<b>Ёжики");
    EXPECT_EQ(Find<Label>("Text").Layout().Glyphs.size(), 8);
    Type("x");
    Input::Current().PressBackspace();
    Step();
    EXPECT_EQ(Field().Text(), "<b>Ёжик");
    Field().SetText("");
    // Counted are the first typing and the backspace. The refused x changed nothing, and SetText
    // from code is not reported as an edit.
    EXPECT_EQ(Find<EditCounter>("Field").Edits, 2);

    Type("ЩЩЩЩЩЩЩЩ");
    // Eight of these wide letters are within maxLength but may not fit the width; whatever the
    // field keeps must not overflow the label.
    EXPECT_THAT(Field().Text(), testing::StartsWith("ЩЩЩЩ"));
    EXPECT_FALSE(Find<Label>("Text").Overflows());
}

TEST_F(TextFieldTest, GivesTheKeyboardBackHoweverTheEditEnds) {
    TextField& field = Field();
    auto& canvas = Find<Canvas>("Canvas");
    const std::function<void()> endings[] = {
        [] { Input::Current().PressEnter(); },
        [&] { Tap({5, 5}); },
        [&] { canvas.SetEnabled(false); },
        [&] { field.Owner().SetActive(false); },
    };
    for (const auto& end : endings) {
        Tap(OnField);
        EXPECT_TRUE(Input::Current().IsTextWanted());
        EXPECT_FALSE(ShowsPlaceholder());
        end();
        // Text and the Enter key arrive in the same step here, so the field must take them in
        // order and let go before the text comes.
        Type("late");
        EXPECT_FALSE(Input::Current().IsTextWanted());
        EXPECT_EQ(field.Text(), "");
        // Both are switched back on after each ending, so that the next round starts from the same
        // state.
        canvas.SetEnabled(true);
        field.Owner().SetActive(true);
        EXPECT_TRUE(ShowsPlaceholder());
    }
    field.SetText("Ann");
    EXPECT_FALSE(ShowsPlaceholder());
}

TEST_F(TextFieldTest, TheCaretBlinksOnlyWithTheFocus) {
    // The field has no text, its background is black and the hint draws nothing, so a white pixel
    // near the middle can be the caret alone.
    EXPECT_THAT(Draw().At(202, 100), IsColor("#000000"));
    Tap(OnField);
    EXPECT_THAT(Draw().At(202, 100), IsColor("#ffffff"));
    Wait(0.7f);
    EXPECT_THAT(Draw().At(202, 100), IsColor("#000000"));
}

} // namespace
} // namespace Vesperlock::Tests
