/*
 * Serves pictures by name from the list that the content gives, searching it from the front, so
 * the first of two entries with one name wins.
 */
#include "Engine/Text/InlinePictures.h"

#include "Engine/Content/Schema.h"
#include "Engine/Render/Sprite.h"

#include <algorithm>

namespace Vesperlock::Engine {

void InlinePictures::Describe(Schema<InlinePictures>& schema) {
    schema.Field("sprites", &InlinePictures::_sprites).Required();
}

const Sprite* InlinePictures::Find(std::string_view name) const {
    const auto found = std::ranges::find(_sprites, name, &Named<const Sprite*>::Name);
    return found != _sprites.end() ? found->Value : nullptr;
}

} // namespace Vesperlock::Engine
