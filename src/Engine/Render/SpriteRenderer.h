#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Render/ShaderParameters.h"

namespace Vesperlock::Engine {

class Material;

/// Shows a sprite in the scene, with its pivot on the object.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    const Engine::Sprite* Sprite() const { return _sprite; }
    void SetSprite(const Engine::Sprite* sprite) { _sprite = sprite; }
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    /// The sprite's own unless set. A sprite with a border is sliced to it, any other is stretched.
    Vector2 Size() const;
    void SetSize(std::optional<Vector2> size) { _size = size; }

    void SetMaterial(const Material* material) { _material = material; }
    /// For this renderer alone, laid over those of its material.
    ShaderParameters& Parameters() { return _parameters; }

    /// The upright rectangle around it in the world.
    Rect Bounds() const;
    void Draw(DrawList& list) const override;

private:
    /// Negative in size along a flipped axis.
    Rect Area() const;

    const Engine::Sprite* _sprite = nullptr;
    Engine::Color _color;
    float _glow = 0;
    bool _flipX = false;
    bool _flipY = false;
    std::optional<Vector2> _size;
    const Material* _material = nullptr;
    ShaderParameters _parameters;
};

} // namespace Vesperlock::Engine
