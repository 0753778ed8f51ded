/*
 * Separates being counted as a live miss from returning the record to the pool, which may happen
 * at different times.
 */
#include "HiddenObjects/Data/HiddenObjectsMissesCollection.h"

namespace Vesperlock::HiddenObjects::inline Data {
namespace {

constexpr int InitialCacheSize = 16;

} // namespace

void HiddenObjectsMissesCollection::DeleteLive() {
    // Works from a copy, because Delete changes the registry that would otherwise be walked.
    GetMisses(_doomed);
    for (HiddenObjectsMissData* miss : _doomed) {
        Delete(miss, false);
    }
    _doomed.clear();
}

void HiddenObjectsMissesCollection::Release(HiddenObjectsMissData* miss) {
    if (Records().Contains(miss)) {
        Delete(miss);
    } else {
        // A penalty already took this record out, so only the pooling is left.
        Despawn(miss);
    }
}

void HiddenObjectsMissesCollection::OnWake() {
    Collection::OnWake();
    InitializeCache(InitialCacheSize);
}

} // namespace Vesperlock::HiddenObjects::inline Data
