/*
 * Fetches the session record that holds the current Links preset from the shared sessions
 * collection.
 */
#include "Links/Data/LinksSessionData.h"

#include "General/Data/Collections/SessionsCollection.h"

namespace Vesperlock::Links::inline Data {

LinksSessionData& LinksSessionData::Current() {
    return SessionsCollection::Instance().GetSessionData<LinksSessionData>();
}

} // namespace Vesperlock::Links::inline Data
