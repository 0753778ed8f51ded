/*
 * Passes a dissolve factor on to the graphic of the same object, together with the material that
 * reads it. Waking goes through SetFactor as well, so a factor set in the content takes effect
 * without a further call.
 */
#include "Engine/UI/DissolveEffect.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Graphic.h"

namespace Vesperlock::Engine {

void DissolveEffect::Describe(Schema<DissolveEffect>& schema) {
    schema.Field("material", &DissolveEffect::_material);
    schema.Field("factor", &DissolveEffect::_factor).Range(0, 1);
}

void DissolveEffect::SetFactor(float factor) {
    _factor = factor;
    auto& graphic = Owner().GetComponent<Graphic>();
    graphic.SetMaterial(_material);
    graphic.Parameters().Set("_Dissolve", factor);
}

} // namespace Vesperlock::Engine
