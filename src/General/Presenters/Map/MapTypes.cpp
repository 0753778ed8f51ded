#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/Map/MapScenePresenter.h"
#include "General/Presenters/PresenterTypes.h"

namespace Vesperlock::inline General::inline Presenters {

void AddMapTypes(Engine::TypeRegistry& types) {
    types.Add<MapScenePresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
