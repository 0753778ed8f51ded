/*
 * Checks every scalar value in the content's documents as text that may be shown. The document
 * trees are first flattened into one list. Each value then goes through two separate checks, one
 * of its characters against the fonts and one of the inline pictures that its rich text names.
 */
#include "ContentCheck/Rules/Rules.h"
#include "Engine/Localization/Parameters.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/InlinePictures.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/Unicode.h"

#include <algorithm>

namespace Vesperlock::ContentCheck {
namespace {

// Goes depth first and appends, so one vector can gather several documents. Keys are left out: a
// map with a: 1 and b: [2, 3] adds 1, 2 and 3.
void CollectValues(const Engine::Node& node, std::vector<Engine::Node>& values) {
    if (node.IsScalar()) {
        values.push_back(node);
    } else if (node.IsList()) {
        for (const Engine::Node& item : node.Items()) {
            CollectValues(item, values);
        }
    } else {
        for (const Engine::Node::Entry& entry : node.Entries()) {
            CollectValues(entry.Value, values);
        }
    }
}

void CheckCharacters(const Engine::Node& text, Report& report) {
    for (const char32_t character : Engine::DecodeUtf8(text.Text())) {
        if (!Engine::Font::AllCover(character)) {
            report.Add(text.Location(), "expected a character that every font has, found '{}' (U+{:04X})",
                       Engine::EncodeUtf8({&character, 1}), static_cast<uint32_t>(character));
        }
    }
}

void CheckPictures(const Engine::Node& text, const std::vector<const Engine::InlinePictures*>& sets, Report& report) {
    for (const Engine::TextSpan& span : Engine::ParseRichText(text.Text())) {
        // A name with a parameter in it is known only once the parameter is filled in, so just the
        // fixed names are looked up.
        const bool isFixedName = !span.Picture.empty() && Engine::FindParameter(span.Picture).empty();
        const auto hasIt = [&](const Engine::InlinePictures* set) { return set->Find(span.Picture) != nullptr; };
        // One set that has the picture is enough. With no sets at all, none_of is true and each
        // fixed name is reported.
        if (isFixedName && std::ranges::none_of(sets, hasIt)) {
            report.Add(text.Location(), "expected the name of an inline picture, found '{}'", span.Picture);
        }
    }
}

} // namespace

// Any value may end up on a label, not only a translation.
void CheckTexts(const LoadedContent& content, Report& report) {
    std::vector<Engine::Node> texts;
    for (const Engine::Node& document : content.Documents()) {
        CollectValues(document, texts);
    }
    const auto pictures = content.Assets<Engine::InlinePictures>();
    for (const Engine::Node& text : texts) {
        CheckCharacters(text, report);
        CheckPictures(text, pictures, report);
    }
}

} // namespace Vesperlock::ContentCheck
