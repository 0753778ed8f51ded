/*
 * Exercises buying with game currency and buying through the store, from price display to credited
 * and saved reward. A store purchase is started in one call and completed in a later step, where
 * it becomes a pending drop that is credited once the screen is free. Products bought with items
 * skip that path. The tests drive a local store, which can be told to fail, and one test runs the
 * simulated processor on its own.
 */
#include "Engine/Services/Local/LocalStore.h"
#include "Engine/Services/Services.h"
#include "General/Data/Bank/EditorBankPurchaseProcessor.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/OffersCollection.h"
#include "General/Data/Collections/ProductsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Extensions/ProductsExtensions.h"
#include "General/Managers/PurchaseManager.h"
#include "General/ServiceRulesTest.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PurchaseTest : public ServiceRulesTest {
protected:
    // The values must match the offer ids written in StartShop.
    enum OfferId { Purse = 1, Starter };
    static constexpr int OpenDialog = 1000;

    // Content is written before StartWith, which loads it. Just the purse has a listed price, 1250
    // for 12.50; the starter offer falls back to 0.99. The starter has no reward in its record, as
    // the special offer system brings its own list.
    void StartShop() {
        Content.Write("services/store.yaml", "Prices: !PriceList {prices: {play.purse: 1250}}");
        Content.Write("records/shop.yaml", R"(
Purse: !OfferData {id: 1, name: Purse, googlePlayProductId: play.purse, appStoreProductId: app.purse,
                   reward: {itemId: 1, count: 500}}
Starter: !OfferData {id: 2, name: Starter, googlePlayProductId: play.starter, type: NonConsumable}
Tea: !ProductData {id: 3, name: Tea, descriptionTerm: Hot, categoryId: 1, requirement: {itemId: 1, count: 10},
                   reward: {itemId: 2, count: 1}}
)");
        StartWith(R"(StorePurchaseSystem: {}, SpecialOfferSystem: {offerId: 2, actorId: 5, requiredQuestId: 7,
            requiredQuestState: Closed, rewards: [{itemId: 2, count: 3}, {itemId: 1, count: 40}]})");
    }

    // The cast is to a reference, so any other kind of store throws std::bad_cast instead of
    // yielding null.
    static Engine::LocalStore& Store() { return dynamic_cast<Engine::LocalStore&>(*Engine::Services::Current().Store); }
    static OfferData& Offer(int id) { return OffersCollection::Instance().Require(id); }

    // Turns each waiting drop into one line, such as "1 x500 silent: reason", so that item, count,
    // display and reason are compared together and in order.
    static std::vector<std::string> PendingDrop() {
        std::vector<DropData*> drops;
        DropCollection::Instance().GetDrop(drops);
        std::vector<std::string> lines;
        lines.reserve(drops.size());
        for (const DropData* drop : drops) {
            lines.push_back(fmt::format("{} x{} {}: {}", drop->ItemId, drop->Count,
                                        drop->SupportSilentCollecting ? "silent" : "shown", drop->Reason));
        }
        return lines;
    }
};

TEST_F(PurchaseTest, AProductIsAnnouncedOnlyWhenItsPriceWasPaid) {
    StartShop();
    const Engine::Object listener;
    int purchases = 0;
    ProductData::OnAnyProductPurchased().Add(&listener, [&](const ProductData*) { ++purchases; });
    const ProductData& tea = *ProductsCollection::Instance().GetProductById(3);

    // Enough for one tea at 10 coins. The 9 left over must make the second purchase fail without
    // charging or announcing anything.
    Item(Coins).SetCount(19, "test");
    EXPECT_TRUE(ProductsExtensions::Purchase(tea));
    EXPECT_FALSE(ProductsExtensions::Purchase(tea));
    EXPECT_EQ(Item(Coins).Count(), 9);
    EXPECT_EQ(purchases, 1);
    EXPECT_TRUE(PendingDrop().empty());
}

TEST_F(PurchaseTest, ABankOfferIsPricedBoughtCreditedAndSaved) {
    StartShop();
    Step();
    const SignalLog<OfferStateChangedSignal> priced;
    const SignalLog<OfferPurchasedSignal> purchased;
    const SignalLog<HideAllDialogsSignal> hidden;
    PurchaseManager::Instance().UpdateMetadata(Offer(Purse));
    PurchaseManager::Instance().UpdateMetadata(Offer(Purse));
    EXPECT_EQ(Offer(Purse).PriceMetadata(), "12.50 XTS");
    // Every update is announced, even when the price text stays the same.
    EXPECT_EQ(priced.Count(), 2);

    // The pause keeps the drop waiting, so it can be inspected before it is credited.
    GameSessionData::Current().Pause(OpenDialog);
    PurchaseManager::Instance().Purchase(Offer(Purse));
    EXPECT_EQ(purchased.Count(), 0);
    Step();
    ASSERT_EQ(purchased.Count(), 1);
    EXPECT_EQ(purchased.All[0].LocalizedPrice.ToString(), "12.50");
    EXPECT_EQ(hidden.Count(), 1);
    EXPECT_THAT(PendingDrop(), ElementsAre("1 x500 silent: Received upon purchase offer in the bank: Purse"));

    GameSessionData::Current().Resume(OpenDialog);
    Step();
    Relaunch();
    // 100 coins at the start plus 500, read back after a relaunch to show they were saved.
    EXPECT_EQ(Item(Coins).Count(), 600);
}

TEST_F(PurchaseTest, AFailedOrUnknownPurchaseGrantsNothing) {
    StartShop();
    Step();
    const SignalLog<HideAllDialogsSignal> hidden;
    // Affects the next purchase only; the one after it goes through the store but matches no
    // offer, because ids are compared with regard to case.
    Store().FailNextPurchase(Engine::PurchaseFailure::UserCancelled);
    PurchaseManager::Instance().Purchase(Offer(Purse));
    Store().InitiatePurchase({.Definition = {.Id = "PLAY.PURSE"}});
    Step(3);
    Send(OfferPurchasedSignal{.OfferId = 99});

    EXPECT_THAT(TakeErrors(),
                ElementsAre("Can't process purchase: UserCancelled",
                            HasSubstr("Undefined offerData with id: PLAY.PURSE"), "Can't find offer by id: 99"));
    EXPECT_EQ(Item(Coins).Count(), 100);
    EXPECT_EQ(hidden.Count(), 0);
}

TEST_F(PurchaseTest, APurchaseIsMatchedByNameOrByEitherProductId) {
    StartShop();
    Step();
    for (const char* id : {"Purse", "app.purse", "play.purse"}) {
        Store().InitiatePurchase({.Definition = {.Id = id}});
    }
    Step(2);
    // All three ids lead to the same offer: 100 + 3 * 500.
    EXPECT_EQ(Item(Coins).Count(), 1600);
}

TEST_F(PurchaseTest, WithoutAStoreNothingIsSoldOrOffered) {
    // Set before StartShop, since the store is initialized while the shop starts.
    Store().FailInitialization(Engine::StoreInitializationFailure::PurchasingUnavailable);
    StartShop();
    const SignalLog<ShowSpecialOfferDialogSignal> offered;
    Step();
    PurchaseManager::Instance().Purchase(Offer(Purse));
    PurchaseManager::Instance().UpdateMetadata(Offer(Purse));
    MoveQuestTo(QuestState::Closed);
    Step(3);

    EXPECT_FALSE(PurchaseManager::Instance().Initialized());
    // One error for the failed start, then one each for the purchase and the price update that
    // were refused.
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't initialize bank purchases: PurchasingUnavailable",
                                          HasSubstr("not initialized"), HasSubstr("not initialized")));
    EXPECT_EQ(Item(Coins).Count(), 100);
    EXPECT_EQ(Offer(Purse).PriceMetadata(), "");
    EXPECT_EQ(offered.Count(), 0);
}

TEST_F(PurchaseTest, TheSpecialOfferWaitsForAFreeScreenAndGrantsItsOwnList) {
    StartShop();
    Step();
    const SignalLog<ShowSpecialOfferDialogSignal> offered;
    MoveQuestTo(QuestState::Accepted);
    Step(3);
    GameSessionData::Current().Pause(OpenDialog);
    MoveQuestTo(QuestState::Closed);
    Step(3);
    EXPECT_EQ(offered.Count(), 0);
    // The price is already fetched while the dialog still waits, so it can be shown as soon as the
    // dialog opens.
    EXPECT_EQ(Offer(Starter).PriceMetadata(), "0.99 XTS");
    GameSessionData::Current().Resume(OpenDialog);
    Step(3);
    ASSERT_EQ(offered.Count(), 1);
    EXPECT_EQ(offered.All[0].ActorId, 5);

    const SignalLog<HideAllDialogsSignal> hidden;
    PurchaseManager::Instance().Purchase(Offer(offered.All[0].OfferId));
    Step();
    EXPECT_THAT(PendingDrop(), ElementsAre("2 x3 shown: Received upon purchase special offer: Starter",
                                           "1 x40 shown: Received upon purchase special offer: Starter"));
    // One more than for an ordinary bank offer, which hides the dialogs once.
    EXPECT_EQ(hidden.Count(), 2);
}

TEST_F(PurchaseTest, TheSimulatedProcessorTakesItsTimeAndAlwaysSucceeds) {
    StartShop();
    auto& processor = NewObject().AddComponent<EditorBankPurchaseProcessor>();
    // An old price makes it visible that an update first clears the text and fills it in later.
    Offer(Purse).SetPriceMetadata("old");
    processor.UpdatePriceMetadata(Offer(Purse));
    processor.Purchase(Offer(Purse));
    Wait(0.4f);
    // The session is locked while the purchase runs and unlocked by the time the coins arrive,
    // between 0.4 and 1.9 seconds. The new price takes longer, up to 4.1 seconds.
    EXPECT_TRUE(GameSessionData::Current().Locked());
    EXPECT_EQ(Item(Coins).Count(), 100);
    Wait(1.5f);
    EXPECT_FALSE(GameSessionData::Current().Locked());
    EXPECT_EQ(Item(Coins).Count(), 600);
    EXPECT_EQ(Offer(Purse).PriceMetadata(), "");
    Wait(2.2f);
    EXPECT_EQ(Offer(Purse).PriceMetadata(), "0.99 TST");
}

} // namespace
} // namespace Vesperlock::Tests
