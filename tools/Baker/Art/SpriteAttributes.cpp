/*
 * Reads sizes and data- attributes from SVG elements and turns every unacceptable value into an
 * error at the element. Each kind of value has a rule that states how many numbers it takes, which
 * are accepted and how to describe them. The settings of an element start as a copy of the
 * defaults and are overwritten attribute by attribute.
 */
#include "Baker/Art/SpriteAttributes.h"

#include "Baker/Art/PageLayout.h"
#include "Baker/Pipeline/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Vesperlock::Baker {

namespace {

struct NumberRule {
    std::size_t Count;
    bool (*Accepts)(float);
    std::string_view Expected;
};

constexpr bool IsWholePixels(float value) {
    // The range is tested first because casting a float that does not fit an int is undefined. A
    // value of 4.5 is turned away as it casts to 4.
    return value >= 0 && value <= MaxPageSide && value == static_cast<float>(static_cast<int>(value));
}

constexpr NumberRule SideRule{1, [](float value) { return value > 0 && IsWholePixels(value); },
                              "whole pixels from 1 to 4096"};
constexpr NumberRule PivotRule{2, [](float value) { return value >= 0 && value <= 1; }, "x and y from 0 to 1"};
constexpr NumberRule BorderRule{4, IsWholePixels, "left, bottom, right and top in whole pixels"};
constexpr NumberRule ScaleRule{1, [](float value) { return value > 0; }, "a positive number"};

std::vector<float> ReadNumbers(const SvgElement& element, const std::string& name, const NumberRule& rule) {
    const std::string text = element.Attribute(name.c_str()).value_or("");
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text)) {
        // A word that is no number becomes NAN, which every rule rejects because comparisons with
        // it are false. The error can then quote the whole attribute.
        numbers.push_back(ParseNumber(word).value_or(NAN));
    }
    if (numbers.size() != rule.Count || !std::ranges::all_of(numbers, rule.Accepts)) {
        element.Fail(fmt::format("{} is \"{}\", expected {}", name, text, rule.Expected));
    }
    return numbers;
}

} // namespace

Size ReadSize(const SvgElement& element) {
    return {static_cast<int>(ReadNumbers(element, "width", SideRule).front()),
            static_cast<int>(ReadNumbers(element, "height", SideRule).front())};
}

SpriteSettings ReadOptionalSettings(const SvgElement& element, SpriteSettings defaults) {
    for (const std::string& name : element.AttributeNames()) {
        if (name == "data-pivot") {
            std::ranges::copy(ReadNumbers(element, name, PivotRule), defaults.Pivot.begin());
        } else if (name == "data-border") {
            std::ranges::transform(ReadNumbers(element, name, BorderRule), defaults.Border.begin(),
                                   [](float pixels) { return static_cast<int>(pixels); });
        } else if (name == "data-ppu") {
            defaults.PixelsPerUnit = ReadNumbers(element, name, ScaleRule).front();
        } else if (name.starts_with("data-") && name != "data-sheet") {
            element.Fail(fmt::format("found {}, expected data-pivot, data-border, data-ppu or data-sheet", name));
        }
    }
    return defaults;
}

SpriteSettings ReadSpriteSettings(const SvgElement& element, const SpriteSettings& defaults) {
    SpriteSettings settings = ReadOptionalSettings(element, defaults);
    settings.Untrimmed = ReadSize(element);
    // Checked after merging, since the border may come from the defaults while the size is the
    // element's own. At a width of 32, left and right of 16 each just fit, but 20 each make 40 and
    // fail.
    const auto [left, bottom, right, top] = settings.Border;
    if (left + right > settings.Untrimmed.Width || bottom + top > settings.Untrimmed.Height) {
        element.Fail("the sides of data-border overlap");
    }
    return settings;
}

} // namespace Vesperlock::Baker
