#pragma once

#include "Engine/Text/TextBlock.h"
#include "Engine/UI/Graphic.h"

namespace Vesperlock::Engine {

/// Text in a rectangle of the interface. Touches pass through it unless it says otherwise. It draws with a shader of
/// its own, so a material or a glow does nothing.
class Label final : public Graphic, public TextBlock {
public:
    static void Describe(Schema<Label>& schema);

    Label() { SetTakesTouches(false); }

    /// A bar behind the last character.
    void SetCaretShown(bool shown) { _isCaretShown = shown; }

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    Engine::Color DefaultColor() const override { return Look().Color; }
    Vector2 BoxSize() const override { return Area().Size; }
    void Draw(DrawList& list, Engine::Color inherited) const override;
    Rect CaretArea() const;

    bool _isCaretShown = false;
};

} // namespace Vesperlock::Engine
