#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Render/ShaderParameters.h"

namespace Vesperlock::Engine {

/// How what is drawn meets what is there already.
enum class Blend {
    Over,
    Replace,
    /// Kept only where the target was transparent: what was there becomes holes.
    Outside,
};

/// A fragment shader with values for its uniforms. The shader's text is a `main` with its own uniforms, and may use:
///
///     uniform sampler2D _MainTex;   // premultiplied
///     uniform vec2 _TargetSize;     // in pixels
///     in vec2 uv;
///     in vec4 tint;                 // premultiplied
///     in vec2 local;                // from 0 to 1 across what is drawn, y upward
///     flat in float shapeValue;     // as the draw list was given it with the material
///     out vec4 result;              // premultiplied
class Material final : public Asset {
public:
    static void Describe(Schema<Material>& schema);

    /// The text of a shader; content names the file shaders/<name>.frag.
    struct Shader {
        std::string Text;
    };

    Material() = default;
    explicit Material(std::string shaderText) : _shader{std::move(shaderText)} {}

    const std::string& ShaderText() const { return _shader.Text; }
    Engine::Blend Blend() const { return _blend; }
    /// Shared by all that is drawn with the material.
    ShaderParameters& Parameters() { return _parameters; }
    const ShaderParameters& Parameters() const { return _parameters; }

    /// Whether it would draw just what no material does, so that the cheaper shader and a shared batch will do.
    bool IsIdle(const ShaderParameters* overrides) const;

private:
    Shader _shader;
    ShaderParameters _parameters;
    Engine::Blend _blend = Blend::Over;
    std::string _idleWithout;
};

template <>
struct Codec<Material::Shader> {
    static Material::Shader Read(const Node& node, ReadContext& context);
};

} // namespace Vesperlock::Engine
