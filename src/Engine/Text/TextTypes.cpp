#include "Engine/Text/TextTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Text/InlinePictures.h"
#include "Engine/Text/SceneLabel.h"
#include "Engine/Text/TextStyle.h"

namespace Vesperlock::Engine {

void AddTextTypes(TypeRegistry& types) {
    types.Add<InlinePictures, SceneLabel, TextStyle>();
}

} // namespace Vesperlock::Engine
