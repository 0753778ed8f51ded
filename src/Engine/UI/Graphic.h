#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Render/ShaderParameters.h"
#include "Engine/UI/Measurable.h"

namespace Vesperlock::Engine {

class DrawList;
class Material;

/// Something a canvas draws in its object's rectangle, in scene order. Switched off, it is neither drawn nor touched.
class Graphic : public Component, public IMeasurable {
public:
    static void Describe(Schema<Graphic>& schema);

    Engine::Color Color() const { return _color ? *_color : DefaultColor(); }
    void SetColor(Engine::Color color) { _color = color; }
    float Alpha() const { return Color().A; }
    void SetAlpha(float alpha) { _color = Color().WithAlpha(alpha); }

    /// Null for plain drawing.
    const Engine::Material* Material() const { return _material; }
    void SetMaterial(const Engine::Material* material) { _material = material; }
    ShaderParameters& Parameters() { return _parameters; }

    /// Whether a finger in its rectangle hits it, however transparent it is.
    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }

    /// Its rectangle, in the space that it draws in.
    Rect Area() const;
    bool Contains(Vector2 worldPoint) const;
    float PreferredWidth() const override { return 0; }
    float PreferredHeight() const override { return 0; }

    /// Sets the list to this graphic's material and to its colour times `inherited`, and draws.
    void Paint(DrawList& list, Engine::Color inherited) const;

protected:
    /// The colour until one is set.
    virtual Engine::Color DefaultColor() const { return {}; }
    /// `inherited` is what groups and buttons contribute, for a graphic that applies its own colour by itself.
    virtual void Draw(DrawList& list, Engine::Color inherited) const = 0;

private:
    std::optional<Engine::Color> _color;
    /// At 1 it adds its light and hides nothing.
    float _glow = 0;
    const Engine::Material* _material = nullptr;
    ShaderParameters _parameters;
    bool _takesTouches = true;
};

} // namespace Vesperlock::Engine
