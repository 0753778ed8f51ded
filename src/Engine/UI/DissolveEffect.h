#pragma once

#include "Engine/Core/Component.h"

namespace Vesperlock::Engine {

class Material;

/// Burns away the graphic of its object, through a material that reads "_Dissolve".
class DissolveEffect final : public Component {
public:
    static void Describe(Schema<DissolveEffect>& schema);

    /// 0 is whole and 1 is gone.
    float Factor() const { return _factor; }
    void SetFactor(float factor);

private:
    void OnWake() override { SetFactor(_factor); }

    const Material* _material = nullptr;
    float _factor = 0;
};

} // namespace Vesperlock::Engine
