#pragma once

#include "Engine/Text/TextSettings.h"

#include <string>

namespace Vesperlock::Engine {

class TextStyle;
struct TextLayout;

/// What the labels of the interface and of the scene have in common: words, a look, and their layout, which is worked
/// out when it is first asked for and kept until something changes.
class TextBlock : public TextSettings {
public:
    TextBlock();
    virtual ~TextBlock();

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    /// Tags are shown as they stand: for whatever the player has typed.
    bool IsLiteral() const { return _isLiteral; }
    void SetLiteral(bool literal);

    /// The style with the label's own settings laid over it.
    TextLook Look() const;
    const TextLayout& Layout() const;

    /// Whether the text leaves its box, or had a word split, even after shrinking.
    bool Overflows() const;
    /// The size after shrinking, before any scale.
    float ShownSize() const;
    /// The room that the text takes at its full size, when lines may be that wide.
    Vector2 Measure(float width) const;

protected:
    template <class T>
    static void DescribeText(Schema<T>& schema) {
        schema.Field("text", &TextBlock::_text);
        schema.Field("literal", &TextBlock::_isLiteral);
        schema.Field("style", &TextBlock::_style);
        DescribeSettings(schema);
    }

    /// The room for the text, in the units of its size.
    virtual Vector2 BoxSize() const = 0;

private:
    struct Cache;

    Cache& Shaped() const;

    std::string _text;
    bool _isLiteral = false;
    const TextStyle* _style = nullptr;
    mutable std::unique_ptr<Cache> _cache;
};

} // namespace Vesperlock::Engine
