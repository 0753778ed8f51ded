/*
 * Leads the player through a first fight with one routine that alternates between messages and
 * cards to turn. It starts when the location begins playing and runs strictly in order, reporting
 * a step after each wait ends. The guidance object lives in that routine and is lent to the helper
 * routines, which are awaited and so end before it does. The card views are gathered once and
 * searched anew for every arrow.
 */
#include "MonsterFight/Systems/Tutorials/MonsterFightBasicsTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "General/WaitInstructions/WaitWhileSessionLocked.h"
#include "MonsterFight/Data/MonsterFightCardTypeData.h"
#include "MonsterFight/Presenters/MonsterFightCardPresenter.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

namespace Vesperlock::MonsterFight::inline Systems::inline Tutorials {
namespace {

constexpr std::string_view TitleTerm = "Tutorial";
constexpr Vector3 ArrowRise{0, 1, 0};
constexpr float AfterFirstCard = 1;
constexpr float BetweenMessages = 0.5f;
// The least power an arrow's card may have: 2 passes over attack cards of power 1, while 0 below
// accepts the weakest.
constexpr int StrongBlade = 2;
constexpr int AnyBlade = 0;

} // namespace

void MonsterFightBasicsTutorialSystem::Describe(Engine::Schema<MonsterFightBasicsTutorialSystem>& schema) {
    using Self = MonsterFightBasicsTutorialSystem;
    schema.Id<LocationData>("locationId", &Self::_locationId);
    schema.Field("cardsArrow", &Self::_cardsArrow);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
    schema.Term("message02Term", &Self::_message02Term);
    schema.Term("message03Term", &Self::_message03Term);
}

void MonsterFightBasicsTutorialSystem::OnEnable() {
    SignalsManager::Instance().AddListener<LocationPlayingSignal, &MonsterFightBasicsTutorialSystem::OnLocationPlaying>(
        this);
}

void MonsterFightBasicsTutorialSystem::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void MonsterFightBasicsTutorialSystem::OnLocationPlaying() {
    // Once the location has any progress, the tutorial no longer starts.
    if (LocationsCollection::Instance().GetLocationById(_locationId).Progress() == 0) {
        StartRoutine(Instructions());
    }
}

MonsterFightCardPresenter* MonsterFightBasicsTutorialSystem::SelectAttackPresenter(const CardViews& cards,
                                                                                   int minPower) {
    // With closed attack cards of power 1, 3 and 2 and a minimum of 2, the card of power 3 is
    // returned, being the first that is strong enough and not the closest match.
    for (const auto& view : cards) {
        // An empty handle and a view without data both end up as null and are skipped.
        const MonsterFightCardData* card = view ? view->Data() : nullptr;
        if (card == nullptr || card->Opened) {
            continue;
        }
        // The cast yields null for card types other than attack, and also for a card that has no
        // type yet.
        const auto* attack = dynamic_cast<const MonsterFightAttackCardTypeData*>(card->CardTypeData);
        if (attack != nullptr && attack->Power() >= minPower) {
            return view.Get();
        }
    }
    return nullptr;
}

Routine MonsterFightBasicsTutorialSystem::Instructions() {
    TutorialGuidance guidance;
    // The field holds the lock while it is dealt, shown and shuffled.
    co_await WaitWhileSessionLocked();
    // The lock may be free for a moment between two holders. The extra frame lets the next one
    // take it, and the second wait then sees it.
    co_await NextFrame();
    co_await WaitWhileSessionLocked();

    co_await Message(guidance, _message00Term);
    // The number in a step's name and the second argument are the same in each of these calls,
    // from 29 to 35.
    ReportStep("29_MonsterMessageClosed", 29);
    // Handles are kept instead of plain pointers because the list is used across many waits,
    // during which a view may go away.
    CardViews cards;
    for (MonsterFightCardPresenter* view : Engine::World::Current().FindComponents<MonsterFightCardPresenter>()) {
        cards.emplace_back(view);
    }
    co_await PointAtCard(guidance, cards, StrongBlade);
    ReportStep("30_MonsterCardFlipped", 30);
    guidance.HideArrow(*_cardsArrow);
    guidance.HideMessagePopup();
    // The flip signal comes before the card's effect. Checking the lock at once could find it
    // free, before the monster's turn has taken it.
    co_await Seconds(AfterFirstCard);
    // The next words speak of her answer, so they wait until whatever the card set off has landed.
    co_await WaitWhileSessionLocked();

    co_await Message(guidance, _message01Term);
    ReportStep("31_MonsterMessageClosed", 31);
    co_await Seconds(BetweenMessages);

    co_await Message(guidance, _message02Term);
    ReportStep("32_MonsterMessageClosed", 32);
    // Cards opened in the meantime are skipped by the search, so the arrow finds a blade that is
    // still closed.
    co_await PointAtCard(guidance, cards, StrongBlade);
    ReportStep("33_MonsterCardFlipped", 33);
    guidance.HideArrow(*_cardsArrow);
    guidance.HideMessagePopup();
    co_await Seconds(BetweenMessages);

    co_await Message(guidance, _message03Term);
    ReportStep("34_MonsterMessageClosed", 34);
    co_await PointAtCard(guidance, cards, AnyBlade);
    ReportStep("35_MonsterLastCardFlipped", 35);
    guidance.HideArrow(*_cardsArrow);
}

Routine MonsterFightBasicsTutorialSystem::Message(TutorialGuidance& guidance, const std::string& term) {
    guidance.ShowMessagePopup({.MessageTranslationKey = term,
                               .TitleTranslationKey = std::string(TitleTerm),
                               .Pivot = {0.5f, 0.5f},
                               .ShowContinueButton = true,
                               .LockInput = false});
    // Any signal that hides the popup ends this wait, whoever sends it.
    co_await WaitForSignal<HideMessagePopupSignal>();
    guidance.MessagePopupClosed();
}

// With no closed blade left, as when the player opened them all beforehand, any card the player turns moves the
// tutorial on, without an arrow to follow.
Routine MonsterFightBasicsTutorialSystem::PointAtCard(TutorialGuidance& guidance, const CardViews& cards,
                                                      int minPower) {
    if (MonsterFightCardPresenter* card = SelectAttackPresenter(cards, minPower)) {
        // The position is taken once: a card at (2, 3, 0) puts the arrow at (2, 4, 0), and it does
        // not follow the card afterwards.
        _cardsArrow->Transform().SetPosition(card->Transform().Position() + ArrowRise);
        guidance.ShowArrow(*_cardsArrow);
    }
    // The wait does not look at which card the signal names, so turning a card other than the one
    // under the arrow also moves on.
    co_await WaitForSignal<MonsterFightFlipCardSignal>();
}

} // namespace Vesperlock::MonsterFight::inline Systems::inline Tutorials
