/*
 * Carries what the graphics share: the rectangle they fill, the hit test and the set-up before
 * drawing. Paint puts colour, glow and material on the list first and then calls the subclass's
 * Draw, which so needs to set a colour only if it applies its own.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/ExpectRect.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Vesperlock::Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    ExpectRect(schema);
    schema.Field("color", &Graphic::_color);
    schema.Field("glow", &Graphic::_glow).Range(0, 1);
    schema.Field("material", &Graphic::_material).Optional();
    schema.Field("parameters", &Graphic::_parameters);
    schema.Field("takesTouches", &Graphic::_takesTouches);
}

Rect Graphic::Area() const {
    return RectTransform::Of(Owner()).Rect();
}

bool Graphic::Contains(Vector2 worldPoint) const {
    const glm::mat4& toWorld = Transform().LocalToWorld();
    const glm::mat2 axes(toWorld);
    // An object scaled to zero on an axis has no inverse, so the determinant is tested first and
    // such a graphic is never hit.
    return glm::determinant(axes) != 0 && Area().Contains(glm::inverse(axes) * (worldPoint - Vector2(toWorld[3])));
}

void Graphic::Paint(DrawList& list, Engine::Color inherited) const {
    list.SetColor(inherited * Color(), _glow);
    list.SetMaterial(_material, &_parameters);
    Draw(list, inherited);
}

} // namespace Vesperlock::Engine
