/*
 * Multiplies its alpha into the tint passed down, so a group of 0.5 inside another of 0.5 shows at
 * 0.25.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Content/Schema.h"

namespace Vesperlock::Engine {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::_alpha).Range(0, 1);
    schema.Field("takesTouches", &CanvasGroup::_takesTouches);
}

void CanvasGroup::Modify(CanvasState& state) const {
    state.Tint.A *= _alpha;
    // Once a group above refuses touches, none below can allow them again.
    state.TakesTouches = state.TakesTouches && _takesTouches;
}

} // namespace Vesperlock::Engine
