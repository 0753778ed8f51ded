/*
 * Registers the record types, collections, managers and systems for the store, the bank, analytics
 * and the application's own services. Products and offers each go in with their collection and an
 * import system, and that importer is an instantiation of one shared template.
 */
#include "General/ServiceRuleTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "General/Data/Collections/OffersCollection.h"
#include "General/Data/Collections/ProductsCollection.h"
#include "General/Managers/GameManager.h"
#include "General/Managers/PurchaseManager.h"
#include "General/Systems/Analytics/AnalyticsSystem.h"
#include "General/Systems/Analytics/LocationAnalyticsSystem.h"
#include "General/Systems/Bank/BankPurchaseSystem.h"
#include "General/Systems/Bank/SpecialOfferSystem.h"
#include "General/Systems/DailyRewardSystem.h"
#include "General/Systems/Importers/ImportSystem.h"
#include "General/Systems/NotificationSystem.h"
#include "General/Systems/RateSystem.h"
#include "General/Systems/StartupCallsSystem.h"
#include "General/Systems/Store/StorePurchaseSystem.h"

namespace Vesperlock::inline General {
namespace {

// Both importers are empty: the template arguments choose the record and its collection, and the
// base supplies the behaviour. The subclass gives each instantiation a simple class name to
// register.
class ProductImportSystem final : public ImportSystem<ProductData, ProductsCollection> {};
class OfferImportSystem final : public ImportSystem<OfferData, OffersCollection> {};

} // namespace

void AddServiceRuleTypes(Engine::TypeRegistry& types) {
    types.Add<ProductData, ProductsCollection, ProductImportSystem, StorePurchaseSystem>();
    types.Add<OfferData, OffersCollection, OfferImportSystem>();
    types.Add<PurchaseManager, BankPurchaseSystem, SpecialOfferSystem>();
    types.Add<AnalyticsSystem, LocationAnalyticsSystem, NotificationSystem>();
    types.Add<GameManager, DailyRewardSystem, RateSystem, StartupCallsSystem>();
}

} // namespace Vesperlock::inline General
