/*
 * Enters each blackboard in the registry and the type index, and creates `GameSessionData` on
 * waking, ahead of any request for it.
 */
#include "General/Data/Collections/SessionsCollection.h"

#include "General/Data/GameSessionData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

void SessionsCollection::Add(SessionData* element) {
    Collection::Add(element);
    _datas.Add(*element);
}

void SessionsCollection::OnWake() {
    Collection::OnWake();
    Add(Spawn<GameSessionData>());
}

} // namespace Vesperlock::inline General::inline Data::inline Collections
