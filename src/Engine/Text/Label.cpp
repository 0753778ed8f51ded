/*
 * Measures and draws a piece of interface text through the layout that TextBlock keeps, with the
 * caret laid under the letters.
 */
#include "Engine/Text/Label.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Text/InlinePictures.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextPainter.h"
#include "Engine/Text/TextStyle.h"

#include <cmath>

namespace Vesperlock::Engine {

void Label::Describe(Schema<Label>& schema) {
    schema.Base<Graphic>();
    DescribeText(schema);
}

float Label::PreferredWidth() const {
    return Measure(INFINITY).x;
}

float Label::PreferredHeight() const {
    // The height follows from the width that the box has now, so the width must be settled before
    // this is asked.
    return Measure(BoxSize().x).y;
}

void Label::Draw(DrawList& list, Engine::Color inherited) const {
    if (_isCaretShown) {
        list.AddQuad(nullptr, CaretArea(), {});
    }
    // The label's own colour is for the letters alone, not for outline, shadow and pictures.
    list.SetColor(inherited);
    PaintText(list, *this, {.Corner = Area().Min, .Color = Color()});
}

Rect Label::CaretArea() const {
    // At a size of 40 the bar is 3.2 wide and 40 high; it starts 1.2 right of the text's end and
    // 20 below it.
    constexpr Rect InEms{.Min = {0.03f, -0.5f}, .Size = {0.08f, 1}};
    const TextLayout& layout = Layout();
    return {.Min = Area().Min + layout.End + InEms.Min * layout.Size, .Size = InEms.Size * layout.Size};
}

} // namespace Vesperlock::Engine
