/*
 * Fetches the level tuning from the shared sessions collection by its type, anew on each call.
 */
#include "Match3/Data/Match3SessionData.h"

#include "General/Data/Collections/SessionsCollection.h"

namespace Vesperlock::Match3::inline Data {

Match3SessionData& Match3SessionData::Current() {
    return SessionsCollection::Instance().GetSessionData<Match3SessionData>();
}

} // namespace Vesperlock::Match3::inline Data
