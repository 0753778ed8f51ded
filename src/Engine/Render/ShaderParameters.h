#pragma once

#include "Engine/Content/Codec.h"

namespace Vesperlock::Engine {

class Sprite;
class Texture;

/// The value of one uniform. It is copied for each draw, so its name is held in place.
struct ShaderParameter {
    std::array<char, 32> Letters{};
    /// For a texture, the coordinates of its picture: the lower left corner and the size.
    Vector4 Value{};
    const Engine::Texture* Texture = nullptr;

    std::string_view Name() const { return Letters.data(); }
    bool operator==(const ShaderParameter&) const = default;
};

/// Values for a shader's uniforms, by name. Only setting a new name allocates. A shader ignores those it lacks.
class ShaderParameters {
public:
    void Set(std::string_view name, float value) { Set(name, Vector4(value, 0, 0, 0)); }
    void Set(std::string_view name, Vector4 value) { Store(name, value, nullptr); }
    void Set(std::string_view name, Color color) { Set(name, Vector4(color.R, color.G, color.B, color.A)); }
    /// Sets the sampler of that name, and the `vec4` named like it with "Rect" at the end.
    void Set(std::string_view name, const Texture& texture);
    void Set(std::string_view name, const Sprite& sprite);

    const ShaderParameter* Find(std::string_view name) const;
    /// Zero when it was never set.
    Vector4 Vector(std::string_view name) const;
    float Float(std::string_view name) const { return Vector(name).x; }
    std::span<const ShaderParameter> All() const { return _all; }

private:
    void Store(std::string_view name, Vector4 value, const Texture* texture);

    std::vector<ShaderParameter> _all;
};

/// A map from names to numbers, lists of four numbers, colours, sprites or the addresses of textures.
template <>
struct Codec<ShaderParameters> {
    static ShaderParameters Read(const Node& node, ReadContext& context);
};

} // namespace Vesperlock::Engine
