/*
 * Picks an interval's random numbers and reads its ends from content, where a lone 3 becomes 3 and
 * 3, which `Pick` returns without drawing.
 */
#include "Engine/Render/Particles/ParticleSettings.h"

#include "Engine/Core/Random.h"

namespace Vesperlock::Engine {

float Interval::Pick() const {
    return Min == Max ? Min : Random::Cosmetic().Range(Min, Max);
}

Interval Codec<Interval>::Read(const Node& node, ReadContext& context) {
    const Vector2 ends = node.IsList() ? ReadValue<Vector2>(node, context) : Vector2(node.Float());
    if (ends.x > ends.y) {
        node.Expected("the lesser number first");
    }
    return {ends.x, ends.y};
}

} // namespace Vesperlock::Engine
