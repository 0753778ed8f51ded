/*
 * Merges the written parts of a look over a base look: a setting that is present wins, and an
 * absent one falls through to the base.
 */
#include "Engine/Text/TextSettings.h"

namespace Vesperlock::Engine {

TextLook TextSettings::LaidOver(const TextLook& base) const {
    // Presence decides, not the value, so a null picture pointer that was set still replaces the
    // base's. The colour passes through, as no setting here holds one.
    return {.Font = _font.value_or(base.Font),
            .Size = _size.value_or(base.Size),
            .MinSize = _minSize.value_or(base.MinSize),
            .Color = base.Color,
            .Align = _align.value_or(base.Align),
            .VerticalAlign = _verticalAlign.value_or(base.VerticalAlign),
            .Wrap = _wrap.value_or(base.Wrap),
            .LineSpacing = _lineSpacing.value_or(base.LineSpacing),
            .Outline = _outline.value_or(base.Outline),
            .Shadow = _shadow.value_or(base.Shadow),
            .Pictures = _pictures ? *_pictures : base.Pictures};
}

} // namespace Vesperlock::Engine
