/*
 * Declares the layer and modifications of an object template and expects the list to be filled, so
 * that some modification can decide how the object behaves.
 */
#include "Match3/Data/Match3Object.h"

#include "Engine/Content/Schema.h"
#include "Match3/Data/Modifications/Match3Modification.h"

namespace Vesperlock::Match3::inline Data {

void Match3Object::Describe(Engine::Schema<Match3Object>& schema) {
    schema.Field("layer", &Match3Object::_layer);
    schema.Field("modifications", &Match3Object::_modifications);
    schema.Expect("at least one modification",
                  [](const Match3Object& object) { return !object._modifications.empty(); });
}

} // namespace Vesperlock::Match3::inline Data
