/*
 * Keeps shader parameters in a flat list that is searched by name, and reads them from content.
 * Every setter ends in Store, which overwrites the entry of that name or adds one. Textures and
 * sprites store the rectangle of their picture along with the pointer.
 */
#include "Engine/Render/ShaderParameters.h"

#include "Engine/Content/References.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

// The last of the 32 bytes stays zero, as Name() reads up to the first zero.
constexpr size_t LongestName = sizeof(ShaderParameter::Letters) - 1;

// The form of the value picks its type. The order of the tests matters: "a/b#c" holds both signs
// and is read as a texture, not as a sprite.
void ReadParameter(ShaderParameters& parameters, std::string_view name, const Node& value, ReadContext& context) {
    if (value.IsList()) {
        parameters.Set(name, ReadValue<Vector4>(value, context));
    } else if (value.Text().starts_with('#')) {
        parameters.Set(name, ReadValue<Color>(value, context));
    } else if (value.Text().find('#') != std::string::npos) {
        parameters.Set(name, *ReadValue<Texture*>(value, context));
    } else if (value.Text().find('/') != std::string::npos) {
        parameters.Set(name, *ReadValue<const Sprite*>(value, context));
    } else {
        parameters.Set(name, value.Float());
    }
}

} // namespace

void ShaderParameters::Set(std::string_view name, const Texture& texture) {
    Store(name, {Texture::WholeUv.Min, Texture::WholeUv.Size}, &texture);
}

void ShaderParameters::Set(std::string_view name, const Sprite& sprite) {
    Store(name, {sprite.Uv().Min, sprite.Uv().Size}, &sprite.Page());
}

// The pointer holds only until a new name is set, since the list may then move.
const ShaderParameter* ShaderParameters::Find(std::string_view name) const {
    const auto found = std::ranges::find(_all, name, &ShaderParameter::Name);
    return found != _all.end() ? &*found : nullptr;
}

Vector4 ShaderParameters::Vector(std::string_view name) const {
    const ShaderParameter* parameter = Find(name);
    return parameter != nullptr ? parameter->Value : Vector4(0);
}

void ShaderParameters::Store(std::string_view name, Vector4 value, const Texture* texture) {
    if (name.size() > LongestName) {
        throw Error("The shader parameter {} has too long a name", name);
    }
    const auto found = std::ranges::find(_all, name, &ShaderParameter::Name);
    ShaderParameter& parameter = found != _all.end() ? *found : _all.emplace_back();
    // No zero is written at the end: a new entry starts with zeroed letters, and a found one
    // already holds this very name.
    std::ranges::copy(name, parameter.Letters.begin());
    parameter.Value = value;
    parameter.Texture = texture;
}

ShaderParameters Codec<ShaderParameters>::Read(const Node& node, ReadContext& context) {
    ShaderParameters parameters;
    for (const auto& [name, value] : node.Entries()) {
        // Store checks the length too, but here the fault is reported at the node that holds the
        // name.
        if (name.Text().size() > LongestName) {
            name.Expected(fmt::format("a name of at most {} letters", LongestName));
        }
        ReadParameter(parameters, name.Text(), value, context);
    }
    return parameters;
}

} // namespace Vesperlock::Engine
