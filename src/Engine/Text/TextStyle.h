#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Codec.h"
#include "Engine/Text/TextSettings.h"

namespace Vesperlock::Engine {

/// A look that many labels share.
class TextStyle final : public Asset, public TextSettings {
public:
    static void Describe(Schema<TextStyle>& schema);

    TextLook Look() const { return LaidOver({.Color = _color}); }

private:
    Color _color;
};

/// A style of styles/text.yaml by its bare name, or any other by its address.
template <>
struct Codec<const TextStyle*> {
    static const TextStyle* Read(const Node& node, ReadContext& context);
};

} // namespace Vesperlock::Engine
