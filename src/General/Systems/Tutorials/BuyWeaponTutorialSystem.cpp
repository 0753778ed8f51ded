/*
 * Leads the player from the store button through a category to one product and, after the
 * purchase, on to a monster. Instructions is a single coroutine: it points at a target, sleeps
 * until the signal of the player's own action arrives, clears the overlay and reports the step.
 * The quest, product, monster and texts come from content through Describe, so the order of the
 * steps is fixed here while their targets are data.
 */
#include "General/Systems/Tutorials/BuyWeaponTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/MonsterData.h"
#include "General/Data/ProductData.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialAnchors.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"

#include <fmt/format.h>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
namespace {

constexpr float StoreButtonHoleScale = 2;
constexpr float StoreHoleScale = 1.3f;
/// Touches wait while the store's page settles.
constexpr float StoreSettleTime = 0.5f;

} // namespace

// The strings are the names content uses, so a member can be renamed freely, while a changed key
// no longer matches existing data.
void BuyWeaponTutorialSystem::Describe(Engine::Schema<BuyWeaponTutorialSystem>& schema) {
    using Self = BuyWeaponTutorialSystem;
    schema.Base<QuestTutorialSystem>();
    schema.Id<ProductData>("productId", &Self::_productId);
    schema.Id<MonsterData>("monsterId", &Self::_monsterId);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
    schema.Term("message02Term", &Self::_message02Term);
}

Routine BuyWeaponTutorialSystem::Instructions() {
    TutorialGuidance guidance;
    co_await WaitForFreeScreen();
    PointAt(guidance, "UI.Buttons.Store", StoreButtonHoleScale, _message00Term);
    co_await WaitForSignal<ShowStoreDialogSignal>();

    guidance.HideOverlay();
    ReportStep("18_BuyWeaponStoreOpened", 18);
    co_await WaitWhileSessionLocked();
    // Locked after the session wait, so that the hold lasts for the settling pause alone; the
    // unlock must pass the same key.
    guidance.LockInput(Hash());
    co_await Seconds(StoreSettleTime);

    guidance.UnlockInput(Hash());
    PointAt(guidance, "UI.Store.CategoryWeapon", StoreHoleScale, _message01Term);
    co_await WaitForSignal<StoreDialogFilteredSignal>();

    guidance.HideOverlay();
    ReportStep("19_BuyWeaponCategoryChanged", 19);
    co_await WaitWhileSessionLocked();
    guidance.LockInput(Hash());
    co_await Seconds(StoreSettleTime);

    guidance.UnlockInput(Hash());
    // A player who picked another category, or closed the store, is shown the weapon once it is in sight again.
    const std::string product = fmt::format("UI.Store.Product#{}", _productId);
    // A product id of 42 gives the anchor "UI.Store.Product#42".
    co_await WaitForAnchor(product);
    PointAt(guidance, product, StoreHoleScale, _message02Term);
    // The signal's contents are not looked at, so buying a different product ends this step too.
    co_await WaitForSignal<ProductPurchasedSignal>();

    guidance.HideOverlay();
    ReportStep("20_BuyWeaponPurchased", 20);
    co_await WaitWhileSessionLocked();
    const Vector3 monster = MonstersCollection::Instance().Require(_monsterId).Position();
    // The scene camera takes a flat position, so the monster's z is dropped. The player then opens
    // the fight without a further hint.
    SignalsManager::Instance().Send(MoveSceneCameraSignal{.Position = {monster.x, monster.y}, .ToPosition = true});
    co_await WaitWhileSessionLocked();
    co_await WaitForSignal<ShowMonsterFightDialogSignal>();

    ReportStep("21_MonsterPopupShown", 21);
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
