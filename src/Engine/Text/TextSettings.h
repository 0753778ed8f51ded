#pragma once

#include "Engine/Text/TextLook.h"

#include <optional>

namespace Vesperlock::Engine {

/// The parts of a look that an author has written down, in a style or, over that, on a label.
class TextSettings {
protected:
    /// Without the colour, which a label keeps itself.
    template <class T>
    static void DescribeSettings(Schema<T>& schema) {
        schema.Field("font", &TextSettings::_font);
        schema.Field("size", &TextSettings::_size).AtLeast(1);
        schema.Field("minSize", &TextSettings::_minSize).AtLeast(0);
        schema.Field("align", &TextSettings::_align);
        schema.Field("verticalAlign", &TextSettings::_verticalAlign);
        schema.Field("wrap", &TextSettings::_wrap);
        schema.Field("lineSpacing", &TextSettings::_lineSpacing).AtLeast(0.5);
        schema.Field("outline", &TextSettings::_outline);
        schema.Field("shadow", &TextSettings::_shadow);
        schema.Field("pictures", &TextSettings::_pictures);
    }

    TextLook LaidOver(const TextLook& base) const;

private:
    std::optional<Typeface> _font;
    std::optional<float> _size;
    std::optional<float> _minSize;
    std::optional<TextAlign> _align;
    std::optional<TextVerticalAlign> _verticalAlign;
    std::optional<bool> _wrap;
    std::optional<float> _lineSpacing;
    std::optional<TextOutline> _outline;
    std::optional<TextShadow> _shadow;
    std::optional<InlinePictures*> _pictures;
};

} // namespace Vesperlock::Engine
