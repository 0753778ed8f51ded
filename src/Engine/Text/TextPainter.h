#pragma once

#include "Engine/Core/Math.h"

namespace Vesperlock::Engine {

class DrawList;
class TextBlock;

/// Where and how one text is drawn.
struct TextPlacement {
    /// The lower left corner of the text's box, in the list's current space.
    Vector2 Corner{};
    /// Units of that space to one unit of the text's size.
    float Scale = 1;
    /// Of the letters that no tag colours. Its alpha fades outline, shadow and pictures too.
    Engine::Color Color;
};

/// Adds shadow, outline, letters and pictures, all multiplied by the list's colour. Leaves the list without a material.
void PaintText(DrawList& list, const TextBlock& text, const TextPlacement& placement);

} // namespace Vesperlock::Engine
