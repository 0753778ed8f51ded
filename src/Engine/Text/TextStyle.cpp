/*
 * Describes the fields of a shared text style and turns a written style name into the loaded
 * asset.
 */
#include "Engine/Text/TextStyle.h"

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Schema.h"
#include "Engine/Text/InlinePictures.h"

namespace Vesperlock::Engine {

void TextStyle::Describe(Schema<TextStyle>& schema) {
    schema.Field("color", &TextStyle::_color);
    DescribeSettings(schema);
}

const TextStyle* Codec<const TextStyle*>::Read(const Node& node, ReadContext& /*context*/) {
    const std::string& name = node.Text();
    // Only a name without '#' gets the prefix: "title" becomes "styles/text#title", while
    // "menus/text#title" is loaded as it stands.
    const std::string address = name.find('#') == std::string::npos ? "styles/text#" + name : name;
    // The cast by pointer gives null for an asset of another type, which is then reported at the
    // node.
    const auto* style = dynamic_cast<const TextStyle*>(&AssetStore::Current().Load(address, node.Location()));
    if (style == nullptr) {
        node.Expected("a text style");
    }
    return style;
}

} // namespace Vesperlock::Engine
