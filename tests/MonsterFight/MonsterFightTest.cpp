/*
 * Runs the shipped monster fights without their views and checks their rules through session
 * values and logged signals. FightTest prepares the content, enters a fight and offers helpers
 * that find a closed card and open it as a view would. Using a card changes health, mistakes or
 * drop and may give the monster a turn, which costs the player health only where a test installs
 * the strike listener. The parameterized tests cover both fights; the rest start inside the first
 * one and look at single cards, the end of the fight and the lens booster.
 */
#include "App/Modules.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/TypeRegistry.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/MonsterData.h"
#include "General/RulesTest.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SoundSignals.h"
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"
#include "MonsterFight/Data/MonsterFightCardTypeData.h"
#include "MonsterFight/Data/MonsterFightFieldPresetData.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace Vesperlock::Tests {
namespace {

using namespace MonsterFight;

constexpr int GloomMothLocation = 908;
constexpr int BrambleTrollLocation = 909;
constexpr int LensBoosterId = 1106;

struct Fight {
    int LocationId;
    int MonsterId;
    const char* Scene;

    // GoogleTest finds this overload by argument lookup and prints the scene's name when a
    // parameterized test fails.
    friend void PrintTo(const Fight& fight, std::ostream* stream) { *stream << fight.Scene; }
};

constexpr std::array Fights{Fight{GloomMothLocation, 1051, "fights/gloom-moth"},
                            Fight{BrambleTrollLocation, 1052, "fights/bramble-troll"}};

/// The shipped fights with their shipped rules and presets, and no views: a test opens cards as a card view does.
class FightTest : public RulesTest {
protected:
    // Set in the constructor because GoogleTest builds the fixture before it calls SetUp, so the
    // flag is in place when the base class prepares the content.
    FightTest() { OverShippedContent = true; }

    void AddTypes() override {
        AddGameTypes(Engine::TypeRegistry::Current());
        // EnterFight appends an entry of this type to the scene, so it has to be registered before
        // a fight is loaded.
        Engine::TypeRegistry::Current().Add<ReadyLocation>();
        for (const std::string& scene : Engine::ContentFiles::List("scenes", ".yaml")) {
            if (!scene.starts_with("scenes/fights/")) {
                Content.Write(scene, "[]");
            }
        }
        // Written after the loop, which blanks every listed scene outside the fights folder and
        // would otherwise replace this one with an empty list.
        Content.Write("scenes/startup.yaml", "- prefab: rules");
    }

    /// Enters the fight the way its dialog does, with a view that reports the location ready.
    void Play(const Fight& fight) {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(EnterFight(fight));
    }

    void EnterFight(const Fight& fight) {
        // Keep the rules of the shipped fight scene, and in place of its views only what they would do.
        const std::string scene = "scenes/" + std::string(fight.Scene) + ".yaml";
        std::string rules = Engine::ContentFiles::Read(scene);
        // Erases from the views entry to the end of the text, so anything that follows the views
        // in the scene goes too. If the marker is absent, find returns npos and erase throws
        // std::out_of_range.
        rules.erase(rules.find("- prefab: fight/views"));
        Content.Write(scene, rules + "- {name: Views, ReadyLocation: {}}\n");
        // The monster is chosen before the location is entered, so the session already holds it
        // while the fight is set up.
        MonsterFightSessionData::Current().Monster = MonstersCollection::Instance().GetMonsterById(fight.MonsterId);
        ASSERT_NO_FATAL_FAILURE(Enter(fight.LocationId));
    }

    static MonsterFightSessionData& Session() { return MonsterFightSessionData::Current(); }
    static MonsterFightCardsCollection& Cards() { return MonsterFightCardsCollection::Instance(); }

    static std::vector<MonsterFightCardData*> AllCards() {
        std::vector<MonsterFightCardData*> cards;
        Cards().GetCards(cards);
        return cards;
    }

    /// A closed card whose type passes the test; null when there is none.
    static MonsterFightCardData* ClosedCard(const std::function<bool(const MonsterFightCardTypeData*)>& test) {
        for (MonsterFightCardData* card : AllCards()) {
            if (!card->Opened && test(card->CardTypeData)) {
                return card;
            }
        }
        return nullptr;
    }

    // The cast also accepts types derived from T, and the first match in the collection's order is
    // returned.
    template <class T>
    static MonsterFightCardData* ClosedCard() {
        return ClosedCard([](const MonsterFightCardTypeData* type) { return dynamic_cast<const T*>(type) != nullptr; });
    }

    // Both potions share one type, and only the HealMonster flag tells them apart.
    static MonsterFightCardData* ClosedPotion(bool healMonster) {
        return ClosedCard([healMonster](const MonsterFightCardTypeData* type) {
            const auto* potion = dynamic_cast<const MonsterFightHealthPotionCardTypeData*>(type);
            return potion != nullptr && potion->HealMonster() == healMonster;
        });
    }

    /// What a card view does when the player opens it.
    static void Open(MonsterFightCardData* card) {
        // A fatal assertion returns from this function only, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well. A null card therefore means that the search
        // before it found nothing.
        ASSERT_NE(card, nullptr);
        ++GameSessionData::Current().LocationMoves;
        // The card counts as opened before it is used, because using the last closed card is what
        // ends the fight.
        card->Opened = true;
        card->CardTypeData->Use();
    }

    /// What the monster's view does on its turn, at once.
    static void StrikeOnEveryTurn(Engine::Object& owner) {
        SignalsManager::Instance().AddListener<MonsterFightMonsterAttackSignal>(&owner, [](const auto&) {
            // Once either side is at zero the strike is skipped, so a turn cannot take the player
            // below zero or hurt a player who has already won.
            if (Session().MonsterHealth() > 0 && Session().PlayerHealth() > 0) {
                Session().SetPlayerHealth(Session().PlayerHealth() - 1);
            }
        });
    }
};

class MonsterFightTest : public FightTest, public testing::WithParamInterface<Fight> {};

TEST_P(MonsterFightTest, DealsATypeToEveryCellAndSetsBothHealthValues) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The log has to exist before the fight is entered, or it would miss the ready signal; that is
    // why this test calls Start and EnterFight separately instead of Play.
    const SignalLog<MonsterFightFieldReadySignal> ready;
    ASSERT_NO_FATAL_FAILURE(EnterFight(GetParam()));
    const MonsterFightFieldPresetData* preset = Session().FieldPreset;
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(ready.Count(), 1);
    EXPECT_EQ(Session().MonsterHealth(), preset->MonsterHealth());
    EXPECT_EQ(Session().PlayerHealth(), preset->PlayerHealth());
    EXPECT_EQ(Session().MonsterShield(), 0);

    std::map<const MonsterFightCardTypeData*, int> dealt;
    // Two cards on the same cell collapse into one entry. On a 4 by 4 field, one such pair among
    // 16 cards would leave 15 places and fail the comparison below.
    std::set<std::pair<int, int>> places;
    for (const MonsterFightCardData* card : AllCards()) {
        ++dealt[card->CardTypeData];
        places.emplace(card->GridPosition.x, card->GridPosition.y);
        EXPECT_FALSE(card->Opened);
    }
    std::map<const MonsterFightCardTypeData*, int> authored;
    for (const auto& entry : preset->CardTypes()) {
        // Counts are summed because a preset may list the same type in more than one entry.
        authored[entry.TypeData] += entry.Count;
    }
    EXPECT_EQ(dealt, authored);
    EXPECT_EQ(static_cast<int>(places.size()), preset->Columns() * preset->Rows());
    EXPECT_EQ(Cards().ClosedCardsCount(), preset->CellsCount());
}

TEST_P(MonsterFightTest, APlayerWhoOpensTheWeaponsWinsAndTheMonsterLeaves) {
    ASSERT_NO_FATAL_FAILURE(Play(GetParam()));
    Engine::Object owner;
    StrikeOnEveryTurn(owner);
    const SignalLog<LocationSuccessSignal> won;
    const SignalLog<LocationFailedSignal> lost;
    const SignalLog<MonsterFightMonsterAttackSignal> turns;
    const SignalLog<MonsterFightHitSignal> hits;
    int opened = 0;
    // Strongest first, as a player who remembers the preview would.
    while (won.Count() + lost.Count() == 0) {
        // The strict comparison keeps the first of several equally strong weapons. Each pass opens
        // one card, so the loop ends with a result or with the assertion that no weapon is left.
        MonsterFightCardData* best = nullptr;
        for (MonsterFightCardData* card : AllCards()) {
            if (!card->Opened && dynamic_cast<const MonsterFightAttackCardTypeData*>(card->CardTypeData) != nullptr &&
                (best == nullptr || card->CardTypeData->Power() > best->CardTypeData->Power())) {
                best = card;
            }
        }
        ASSERT_NE(best, nullptr) << "The weapons ran out";
        ASSERT_NO_FATAL_FAILURE(Open(best));
        ++opened;
    }
    EXPECT_EQ(won.Count(), 1);
    EXPECT_EQ(lost.Count(), 0);
    EXPECT_EQ(Session().MonsterHealth(), 0);
    EXPECT_GT(Session().PlayerHealth(), 0);
    // Every weapon lands one hit, the last one included. If five weapons were opened, five hits
    // and four turns are expected.
    EXPECT_EQ(hits.Count(), opened);
    // The killing blow gives the monster no turn.
    EXPECT_EQ(turns.Count(), opened - 1);
    EXPECT_FALSE(MonstersCollection::Instance().GetMonsterById(GetParam().MonsterId)->IsAlive());
}

TEST_P(MonsterFightTest, TheMonsterWinsWhenItsTurnsWearThePlayerDown) {
    ASSERT_NO_FATAL_FAILURE(Play(GetParam()));
    Engine::Object owner;
    StrikeOnEveryTurn(owner);
    const SignalLog<LocationSuccessSignal> won;
    const SignalLog<LocationFailedSignal> lost;
    // Each ward strengthens the monster and gives it a turn; then a sword at a time.
    while (lost.Count() == 0 && won.Count() == 0) {
        // The search runs in a fixed order: defense cards, then potions that heal the monster,
        // then attack cards. Every turn these give costs the player one health through the strike
        // listener. If all three run out, Open receives null and its assertion ends the loop.
        MonsterFightCardData* card = ClosedCard<MonsterFightDefenseCardTypeData>();
        if (card == nullptr) {
            card = ClosedPotion(true);
        }
        if (card == nullptr) {
            card = ClosedCard<MonsterFightAttackCardTypeData>();
        }
        ASSERT_NO_FATAL_FAILURE(Open(card));
    }
    ASSERT_EQ(lost.Count(), 1);
    EXPECT_TRUE(lost.All[0].ShowNotificationDialog);
    EXPECT_EQ(won.Count(), 0);
    EXPECT_EQ(Session().PlayerHealth(), 0);
    EXPECT_TRUE(MonstersCollection::Instance().GetMonsterById(GetParam().MonsterId)->IsAlive());
}

// The location id serves as the name suffix because GoogleTest allows only letters, digits and
// underscores there, which rules out the slash and dash in the scene names.
INSTANTIATE_TEST_SUITE_P(ShippedFights, MonsterFightTest, testing::ValuesIn(Fights),
                         [](const auto& info) { return std::to_string(info.param.LocationId); });

// The fight is already running when a test body begins, so logs made there hold nothing from
// entering it.
class GloomMothTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Play(Fights[0]));
    }
};

TEST_F(GloomMothTest, EachCardTypeChangesWhatItShould) {
    // Both health values and Mistakes are running totals after the card was used, while Turns
    // counts only the turns this card gave. Find is a function so that the card is looked up when
    // its case comes, among those still closed.
    struct Case {
        const char* Name;
        std::function<MonsterFightCardData*()> Find;
        int MonsterHealth;
        int PlayerHealth;
        int Mistakes;
        int Turns;
    };
    // Expected values are offsets from the preset. The sword takes the monster to -2, the ward
    // brings it back to -1 and the moth potion to +1; the player potion adds 1 to the player, and
    // the bonus changes neither. No strike listener is installed, so the three turns cost the
    // player nothing.
    const MonsterFightFieldPresetData& preset = *Session().FieldPreset;
    const int monster = preset.MonsterHealth();
    const int player = preset.PlayerHealth();
    // Each opened in turn, so each starts from where the one before left the fight.
    const std::vector<Case> cases{
        {"sword", [] { return ClosedCard<MonsterFightAttackCardTypeData>(); }, monster - 2, player, 0, 1},
        {"ward", [] { return ClosedCard<MonsterFightDefenseCardTypeData>(); }, monster - 1, player, 1, 1},
        {"moth potion", [] { return ClosedPotion(true); }, monster + 1, player, 2, 1},
        {"player potion", [] { return ClosedPotion(false); }, monster + 1, player + 1, 2, 0},
        {"bonus", [] { return ClosedCard<MonsterFightBonusCardTypeData>(); }, monster + 1, player + 1, 2, 0},
    };
    const SignalLog<MonsterFightMonsterAttackSignal> turns;
    const SignalLog<MonsterFightHitSignal> hits;
    const SignalLog<MonsterFightProtectSignal> protects;
    const SignalLog<MonsterFightHealSignal> heals;
    const SignalLog<PlaySoundSignal> sounds;
    const SignalLog<LocationSuccessSignal> won;
    const SignalLog<LocationFailedSignal> lost;
    // Without the drop that entering the fight drew, only what the cards give is left.
    DropCollection::Instance().DeleteAll();
    int turnsBefore = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const int soundsBefore = sounds.Count();
        ASSERT_NO_FATAL_FAILURE(Open(test.Find()));
        EXPECT_EQ(Session().MonsterHealth(), test.MonsterHealth);
        EXPECT_EQ(Session().PlayerHealth(), test.PlayerHealth);
        // Zero is expected after the ward as well: it shows up in the monster's health and not in
        // its shield.
        EXPECT_EQ(Session().MonsterShield(), 0);
        EXPECT_EQ(GameSessionData::Current().LocationMistakes, test.Mistakes);
        EXPECT_EQ(turns.Count() - turnsBefore, test.Turns);
        turnsBefore = turns.Count();
        // One sound per card. This check is fatal because the lines below read the last logged
        // sound.
        ASSERT_EQ(sounds.Count(), soundsBefore + 1);
        EXPECT_FLOAT_EQ(sounds.All.back().Delay, 0.1f);
        EXPECT_FALSE(sounds.All.back().OverridePitch);
    }
    EXPECT_EQ(hits.Count(), 1);
    EXPECT_EQ(protects.Count(), 1);
    // Two potions were opened, yet only one heal signal is expected.
    EXPECT_EQ(heals.Count(), 1);
    EXPECT_EQ(won.Count() + lost.Count(), 0);

    std::vector<DropData*> drop;
    DropCollection::Instance().GetDrop(drop);
    // Only the bonus card leaves a drop. The size is checked fatally because the lines below read
    // the first element.
    ASSERT_EQ(drop.size(), 1U);
    EXPECT_EQ(drop[0]->ItemId, 145);
    EXPECT_EQ(drop[0]->Count, 1);
    EXPECT_EQ(drop[0]->Reason, "Found while fight with monster");
    EXPECT_FALSE(drop[0]->SupportSilentCollecting);
}

TEST_F(GloomMothTest, TheHourglassTakesTimeButNeverBelowZero) {
    LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    location.SetTimer(100);
    MonsterFightCardData* hourglass = ClosedCard<MonsterFightTimeCardTypeData>();
    ASSERT_NO_FATAL_FAILURE(Open(hourglass));
    // The card's power is read as seconds taken off the timer.
    EXPECT_FLOAT_EQ(location.Timer(), 100 - static_cast<float>(hourglass->CardTypeData->Power()));
    EXPECT_EQ(GameSessionData::Current().LocationMistakes, 1);

    // The card is already open, so its type is used directly. With 3 left, any power above 3 would
    // take the timer below zero, and it has to stop at 0.
    location.SetTimer(3);
    hourglass->CardTypeData->Use();
    EXPECT_EQ(location.Timer(), 0);
}

/// The last closed card ends the fight, also one that changes no value; the monster is still alive, so it is lost.
TEST_F(GloomMothTest, TheLastClosedCardEndsTheFightWhateverItIs) {
    const SignalLog<LocationFailedSignal> lost;
    const SignalLog<MonsterFightMonsterAttackSignal> turns;
    MonsterFightCardData* last = ClosedCard<MonsterFightBonusCardTypeData>();
    for (MonsterFightCardData* card : AllCards()) {
        // The other cards are only marked as opened, never used, so health stays at its starting
        // values and the fight is still undecided when the last card is opened.
        card->Opened = card != last;
    }
    ASSERT_NO_FATAL_FAILURE(Open(last));
    ASSERT_EQ(lost.Count(), 1);
    EXPECT_TRUE(lost.All[0].ShowNotificationDialog);
    // A fight that has just ended gives the monster no turn.
    EXPECT_EQ(turns.Count(), 0);
}

TEST_F(GloomMothTest, JudgingEndsWithTheFirstResult) {
    const SignalLog<LocationSuccessSignal> won;
    const SignalLog<LocationFailedSignal> lost;
    // With one point left, the first sword found wins the fight, and health must end at 0 even if
    // the sword's power is greater.
    Session().SetMonsterHealth(1);
    ASSERT_NO_FATAL_FAILURE(Open(ClosedCard<MonsterFightAttackCardTypeData>()));
    EXPECT_EQ(won.Count(), 1);
    EXPECT_EQ(Session().MonsterHealth(), 0);
    // A blow still on its way changes nothing.
    Session().SetPlayerHealth(0);
    EXPECT_EQ(lost.Count(), 0);
    EXPECT_EQ(won.Count(), 1);
}

TEST_F(GloomMothTest, TheLensShowsClosedCardsAndCompletesEvenWithNoneLeft) {
    const SignalLog<MonsterFightFlipCardSignal> flips;
    BoosterData& lens = *BoostersCollection::Instance().GetBoosterById(LensBoosterId);
    Send(UseBoosterSignal{.BoosterId = LensBoosterId});
    // The booster completes as soon as it is used, while the cards it shows may still follow
    // during the steps below.
    EXPECT_EQ(lens.State(), BoosterState::Completed);
    Step(60);
    ASSERT_EQ(flips.Count(), 3);
    std::set<MonsterFightCardData*> shown;
    for (const MonsterFightFlipCardSignal& flip : flips.All) {
        EXPECT_TRUE(flip.JustShow);
        EXPECT_FALSE(flip.CardData->Opened);
        shown.insert(flip.CardData);
    }
    // Three signals could name the same card twice; the set proves that they are three different
    // ones.
    EXPECT_EQ(shown.size(), 3U);

    // Fewer closed than it shows: it shows those.
    std::vector<MonsterFightCardData*> cards = AllCards();
    // Leaves only cards 0 and 1 closed, so the second use adds two flips to the three already
    // logged.
    for (size_t index = 2; index < cards.size(); ++index) {
        cards[index]->Opened = true;
    }
    Send(UseBoosterSignal{.BoosterId = LensBoosterId});
    Step(60);
    ASSERT_EQ(flips.Count(), 5);
    // Entries 3 and 4 belong to the second use. They are compared as sets because the lens may
    // show the two cards in either order.
    EXPECT_EQ((std::set{flips.All[3].CardData, flips.All[4].CardData}), (std::set{cards[0], cards[1]}));

    cards[0]->Opened = cards[1]->Opened = true;
    Step();
    Send(UseBoosterSignal{.BoosterId = LensBoosterId});
    EXPECT_EQ(lens.State(), BoosterState::Completed);
    Step(60);
    EXPECT_EQ(flips.Count(), 5);
}

/// A second use while the first still shows its cards leaves the first one's cards alone.
TEST_F(GloomMothTest, EachUseOfTheLensShowsItsOwnCards) {
    const SignalLog<MonsterFightFlipCardSignal> flips;
    std::vector<MonsterFightCardData*> cards = AllCards();
    // Four cards stay closed, one more than a single use shows.
    for (size_t index = 4; index < cards.size(); ++index) {
        cards[index]->Opened = true;
    }
    Send(UseBoosterSignal{.BoosterId = LensBoosterId});
    // The first card is shown at once and the other two come with later steps, which leaves room
    // for a second use in between.
    ASSERT_EQ(flips.Count(), 1);
    MonsterFightCardData* first = flips.All[0].CardData;
    // Only the first card it showed stays closed, so the second use can only draw that one.
    for (MonsterFightCardData* card : cards) {
        card->Opened = card != first;
    }
    Send(UseBoosterSignal{.BoosterId = LensBoosterId});
    Step(60);
    // Three flips from the first use and one from the second make four. The second use's flip
    // comes at index 1, before the first use's remaining two, which still arrive although their
    // cards have been marked as opened.
    ASSERT_EQ(flips.Count(), 4);
    EXPECT_EQ(flips.All[1].CardData, first);
    std::set<MonsterFightCardData*> firstUse{first, flips.All[2].CardData, flips.All[3].CardData};
    EXPECT_EQ(firstUse.size(), 3U);
}

TEST_F(GloomMothTest, TheTutorialFindsItsThreeSwordsBeforeTheMothFalls) {
    // The tutorial points at a closed sword of power 2 or more twice, then at any sword; the fight outlasts that.
    Engine::Object owner;
    StrikeOnEveryTurn(owner);
    const SignalLog<LocationSuccessSignal> won;
    const SignalLog<LocationFailedSignal> lost;
    // A minimum of 0 accepts any sword. Each pass opens the card it finds, so the next search
    // cannot return it again, and the check at the top makes sure the fight is still undecided
    // before each sword.
    for (const int minPower : {2, 2, 0}) {
        ASSERT_EQ(won.Count() + lost.Count(), 0);
        ASSERT_NO_FATAL_FAILURE(Open(ClosedCard([minPower](const MonsterFightCardTypeData* type) {
            return dynamic_cast<const MonsterFightAttackCardTypeData*>(type) != nullptr && type->Power() >= minPower;
        })));
    }
    EXPECT_EQ(won.Count() + lost.Count(), 0);
    EXPECT_GT(Session().MonsterHealth(), 0);
}

} // namespace
} // namespace Vesperlock::Tests
