/*
 * Looks up actor records by id through the search inherited from `Collection`, and adds no state
 * of its own.
 */
#pragma once

#include "General/Data/ActorData.h"
#include "General/Data/Collection.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class ActorsCollection final : public Collection<ActorsCollection, ActorData> {
public:
    ActorData* GetActorById(int id) const { return FindById(id); }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
