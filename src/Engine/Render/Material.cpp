/*
 * Maps a material's fields to content, loads its shader's text from a file and decides when the
 * material makes no difference.
 */
#include "Engine/Render/Material.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Schema.h"

namespace Vesperlock::Engine {

void Material::Describe(Schema<Material>& schema) {
    schema.Field("shader", &Material::_shader).Required();
    schema.Field("parameters", &Material::_parameters);
    schema.Field("blend", &Material::_blend);
    schema.Field("idleWithout", &Material::_idleWithout);
    schema.Expect("idleWithout to name one of the parameters", [](const Material& material) {
        return material._idleWithout.empty() || material._parameters.Find(material._idleWithout) != nullptr;
    });
}

// Without a named parameter a material is never idle. Otherwise an override goes before the
// material's own value: with 0.5 here and 0 in the overrides it is idle, the other way round it is
// not.
bool Material::IsIdle(const ShaderParameters* overrides) const {
    if (_idleWithout.empty()) {
        return false;
    }
    const bool isOverridden = overrides != nullptr && overrides->Find(_idleWithout) != nullptr;
    return (isOverridden ? *overrides : _parameters).Float(_idleWithout) == 0;
}

Material::Shader Codec<Material::Shader>::Read(const Node& node, ReadContext& /*context*/) {
    const std::string path = fmt::format("shaders/{}.frag", node.Text());
    if (!ContentFiles::Locate(path)) {
        node.Expected("the name of a file in shaders");
    }
    return {ContentFiles::Read(path)};
}

} // namespace Vesperlock::Engine
