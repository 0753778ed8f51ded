/*
 * Adds the five text types to the registry it is given; a further type has to join this list to be
 * registered here.
 */
#include "Engine/Text/TextTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Text/InlinePictures.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/SceneLabel.h"
#include "Engine/Text/TextField.h"
#include "Engine/Text/TextStyle.h"

namespace Vesperlock::Engine {

void AddTextTypes(TypeRegistry& types) {
    types.Add<InlinePictures, Label, SceneLabel, TextField, TextStyle>();
}

} // namespace Vesperlock::Engine
