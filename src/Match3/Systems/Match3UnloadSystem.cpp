/*
 * Clears three shared registries whichever location is unloaded, since the argument is ignored,
 * going from goals through objects to cells, so that the cells are emptied last.
 */
#include "Match3/Systems/Match3UnloadSystem.h"

#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"

namespace Vesperlock::Match3::inline Systems {

void Match3UnloadSystem::OnAnyLocationUnload(const LocationData& /*locationData*/) {
    Match3RequirementsCollection::Instance().DeleteAll();
    Match3ObjectsCollection::Instance().DeleteAll();
    Match3CellsCollection::Instance().DeleteAll();
}

} // namespace Vesperlock::Match3::inline Systems
