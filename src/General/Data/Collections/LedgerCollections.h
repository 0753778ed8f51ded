/*
 * Sets up the registries of resources and transactions, which differ in when they prepare their
 * caches: the first on waking, after the base has woken, the second in its constructor.
 */
#pragma once

#include "General/Data/Collection.h"
#include "General/Data/LedgerData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class ResourcesCollection final : public Collection<ResourcesCollection, ResourceData> {
    void OnWake() override {
        Collection::OnWake();
        InitializeCache(16);
    }
};

class TransactionsCollection final : public Collection<TransactionsCollection, TransactionData> {
public:
    TransactionsCollection() { InitializeCache(4); }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
