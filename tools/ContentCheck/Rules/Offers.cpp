/*
 * Tests the Google Play product id of each offer against every other offer, trying each pair in
 * both directions, and reports the offer once for each other that answers to its id.
 */
#include "ContentCheck/Rules/Rules.h"
#include "General/Data/Bank/OfferData.h"

namespace Vesperlock::ContentCheck {

void CheckOffers(const LoadedContent& content, Report& report) {
    const auto offers = content.Assets<OfferData>();
    for (const OfferData* offer : offers) {
        for (const OfferData* other : offers) {
            if (other != offer && other->AnswersTo(offer->GooglePlayProductId())) {
                report.Add(offer->Source(), "expected a product id of its own, found '{}', which {} also answers to",
                           offer->GooglePlayProductId(), other->AssetName());
            }
        }
    }
}

} // namespace Vesperlock::ContentCheck
