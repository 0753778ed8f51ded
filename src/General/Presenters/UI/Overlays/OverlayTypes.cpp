/*
 * Registers the overlay presenters with the engine's type registry in a single call. DropCache is
 * listed too, beside the element type it pools, because the drop panel gets its icons from that
 * cache.
 */
#include "Engine/Content/TypeRegistry.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/Presenters/UI/Overlays/ActorPresenter.h"
#include "General/Presenters/UI/Overlays/CollectionPopupPresenter.h"
#include "General/Presenters/UI/Overlays/MapDropPanelElementPresenter.h"
#include "General/Presenters/UI/Overlays/MapDropPanelPresenter.h"
#include "General/Presenters/UI/Overlays/MessagePopupPresenter.h"

namespace Vesperlock::inline General::inline Presenters {

void AddOverlayTypes(Engine::TypeRegistry& types) {
    types.Add<MapDropPanelPresenter, MapDropPanelElementPresenter, DropCache, CollectionPopupPresenter,
              MessagePopupPresenter, ActorPresenter>();
}

} // namespace Vesperlock::inline General::inline Presenters
