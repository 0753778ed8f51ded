#pragma once

#include "Engine/Text/Font.h"

namespace Vesperlock::Engine {

class InlinePictures;

template <class T>
class Schema;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextOutline {
    static void Describe(Schema<TextOutline>& schema);

    Engine::Color Color{0, 0, 0, 1};
    /// In ems; 0 for none.
    float Width = 0;
};

struct TextShadow {
    static void Describe(Schema<TextShadow>& schema);

    /// Clear for none.
    Engine::Color Color{0, 0, 0, 0};
    /// In ems.
    Vector2 Offset{0, -0.06f};
};

/// Everything about a text but its words.
struct TextLook {
    Typeface Font = Typeface::Body;
    /// The length of an em.
    float Size = 40;
    /// How far the text may shrink to fit its box; 0 for not at all.
    float MinSize = 0;
    Engine::Color Color;
    TextAlign Align = TextAlign::Center;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Middle;
    bool Wrap = true;
    /// A factor on the usual distance between lines.
    float LineSpacing = 1;
    TextOutline Outline;
    TextShadow Shadow;
    const InlinePictures* Pictures = nullptr;
};

} // namespace Vesperlock::Engine
