/*
 * Declares the one content field common to all modifications, the goal icon, which a modification
 * that is no goal can leave out.
 */
#include "Match3/Data/Modifications/Match3Modification.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"

namespace Vesperlock::Match3::inline Data::inline Modifications {

void Match3Modification::Describe(Engine::Schema<Match3Modification>& schema) {
    schema.Field("requirementSprite", &Match3Modification::_requirementSprite).Optional();
}

} // namespace Vesperlock::Match3::inline Data::inline Modifications
