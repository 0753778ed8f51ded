#pragma once

#include "General/Data/Bank/OfferData.h"
#include "General/Data/Collection.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

/// The real-money offers, in the order they were loaded. A lookup gives the first match, or null.
class OffersCollection final : public Collection<OffersCollection, OfferData> {
public:
    template <class Container>
    void GetOffers(Container& set) const {
        GetElements(set);
    }

    OfferData* GetOfferById(int id) const { return FindById(id); }

    OfferData* GetOfferByProductId(std::string_view id) const {
        return FindFirst([id](const OfferData* offer) { return offer->AnswersTo(id); });
    }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
