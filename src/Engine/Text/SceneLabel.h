#pragma once

#include "Engine/Render/Renderer.h"
#include "Engine/Text/TextBlock.h"

namespace Vesperlock::Engine {

/// Text in the scene, in a box centred on the object. Its sizes are in pixels at 100 to the unit, as a sprite's are,
/// so it shares its styles with the interface.
class SceneLabel final : public Renderer, public TextBlock {
public:
    static void Describe(Schema<SceneLabel>& schema);

    /// The style's, unless set.
    Engine::Color Color() const { return _color ? *_color : Look().Color; }
    void SetColor(Engine::Color color) { _color = color; }
    float Alpha() const { return Color().A; }
    void SetAlpha(float alpha) { SetColor(Color().WithAlpha(alpha)); }

    void Draw(DrawList& list) const override;

private:
    Vector2 BoxSize() const override;

    std::optional<Engine::Color> _color;
    /// In scene units.
    Vector2 _box{4, 1};
};

} // namespace Vesperlock::Engine
