/*
 * Declares the content fields of the concrete modifications and picks a bomb's sprite for a gem
 * colour. Each derived schema first takes in its parent's through Base, so fields add up along the
 * hierarchy: a bomb has requirementSprite, swipeTriggerModifications and its own sprites.
 */
#include "Match3/Data/Modifications/Match3Modifications.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"

namespace Vesperlock::Match3::inline Data::inline Modifications {

void Match3GemModification::Describe(Engine::Schema<Match3GemModification>& schema) {
    schema.Base<Match3Modification>();
    schema.Field("sprite", &Match3GemModification::_sprite).Optional();
}

void Match3ExplosiveModification::Describe(Engine::Schema<Match3ExplosiveModification>& schema) {
    schema.Base<Match3Modification>();
    schema.Field("swipeTriggerModifications", &Match3ExplosiveModification::_swipeTriggerModifications);
}

void Match3BombModification::SpriteData::Describe(Engine::Schema<SpriteData>& schema) {
    schema.Field("modification", &SpriteData::Modification);
    schema.Field("sprite", &SpriteData::Sprite);
}

void Match3BombModification::Describe(Engine::Schema<Match3BombModification>& schema) {
    schema.Base<Match3ExplosiveModification>();
    schema.Field("sprites", &Match3BombModification::_sprites);
}

// Rows are matched by asset identity, not by class or look, so a colour needs a row that names
// that very gem asset. If two rows name the same gem, the first one wins.
const Engine::Sprite* Match3BombModification::GetSpriteByGemModification(const Match3Modification* gem) const {
    for (const SpriteData& row : _sprites) {
        if (row.Modification == gem) {
            return row.Sprite;
        }
    }
    return nullptr;
}

void Match3HorizontalModification::Describe(Engine::Schema<Match3HorizontalModification>& schema) {
    schema.Base<Match3ExplosiveModification>();
    schema.Field("stripSprite", &Match3HorizontalModification::_stripSprite);
}

void Match3VerticalModification::Describe(Engine::Schema<Match3VerticalModification>& schema) {
    schema.Base<Match3ExplosiveModification>();
    schema.Field("stripSprite", &Match3VerticalModification::_stripSprite);
}

// The sprite is not marked optional here, unlike a gem's.
void Match3PictureModification::Describe(Engine::Schema<Match3PictureModification>& schema) {
    schema.Base<Match3Modification>();
    schema.Field("sprite", &Match3PictureModification::_sprite);
}

} // namespace Vesperlock::Match3::inline Data::inline Modifications
