/*
 * Checks how marked-up text is split into spans of bold, colour and pictures. Spans writes the
 * parser's result as one short string, so that each case is a plain comparison of texts.
 */
#include "Engine/Text/RichText.h"
#include "Engine/Text/Unicode.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Vesperlock::Tests {
namespace {

using namespace Engine;

/// Each span in brackets: `*` for bold, the red channel of its colour, then its words or `@picture`.
std::string Spans(std::string_view text) {
    std::string result;
    for (const TextSpan& span : ParseRichText(text)) {
        result += fmt::format("[{}{}{}]", span.IsBold ? "*" : "", span.Color ? fmt::format("{}:", span.Color->R) : "",
                              span.Picture.empty() ? EncodeUtf8(span.Characters) : "@" + span.Picture);
    }
    return result;
}

TEST(RichText, ReadsKnownTagsAndKeepsAllElseAsText) {
    // Closing tags undo just the innermost opening one: г stays bold after the first </b>, and c
    // is red again after black b. Closing tags with nothing to close vanish without upsetting
    // later ones. Unknown, malformed or unfinished tags remain as text, and bytes that are not
    // valid UTF-8 become U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {R"(<sprite name="Coins"> 25)", "[@Coins][ 25]"},
        {"а<b>б<b>в</b>г</b>д", "[а][*бвг][д]"},
        {"<color=#ff0000>a<color=#000000ff>b</color>c</color>d", "[1:a][0:b][1:c][d]"},
        {"</b></color>a<b>b", "[a][*b]"},
        {"1 < 2 <<b>> 0", "[1 < 2 <][*> 0]"},
        {"<i>a<color=red><color=><b", "[<i>a<color=red><color=><b]"},
        {R"(<sprite name=""><sprite name=">)", R"([<sprite name=""><sprite name=">])"},
        {"a\xFF<b>\xD0", "[a\uFFFD][*\uFFFD]"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Spans(text), expected) << text;
    }
}

} // namespace
} // namespace Vesperlock::Tests
