#pragma once

#include "Engine/UI/Graphic.h"

namespace Vesperlock::Engine {

/// A texture, such as a camera's, over its rectangle. Without one it shows nothing.
class RawImage final : public Graphic {
public:
    static void Describe(Schema<RawImage>& schema);

    const Engine::Texture* Texture() const { return _texture; }
    void SetTexture(const Engine::Texture* texture) { _texture = texture; }

private:
    void Draw(DrawList& list, Engine::Color inherited) const override;

    const Engine::Texture* _texture = nullptr;
    /// The part shown, from 0 to 1 with y upward: left, bottom, width, height.
    Vector4 _part{0, 0, 1, 1};
};

} // namespace Vesperlock::Engine
