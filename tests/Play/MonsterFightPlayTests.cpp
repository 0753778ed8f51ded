/*
 * Plays monster fights by real taps on the cards, from the monster on the map to the dialog that
 * ends the fight, and compares what is drawn with the session's data. SetUpFight has to come
 * before Kick, which needs the accepted quest and the weapon; the helpers then find the card views
 * afresh, since each fight has its own. Tests cover winning, losing, the lamp, the field's layout,
 * the turn of a card and the shuffles. A tutorial fixture follows the lesson's arrow and messages,
 * also when the player strays from them, and a balance fixture plays whole fights from several
 * seeds.
 */
#include "Engine/Animation/SkeletonRenderer.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/Label.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/Items/ItemData.h"
#include "General/Data/MonsterData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/Map/MonsterPresenter.h"
#include "General/RulesTest.h"
#include "General/Signals/SoundSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "MonsterFight/Data/Collections/MonsterFightCardsCollection.h"
#include "MonsterFight/Data/MonsterFightCardTypeData.h"
#include "MonsterFight/Data/MonsterFightSessionData.h"
#include "MonsterFight/Presenters/MonsterFightCardPresenter.h"
#include "MonsterFight/Signals/MonsterFightSignals.h"
#include "Play/PlayTest.h"
#include "Playtest/Hand.h"
#include "Playtest/Reach.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Vesperlock::Tests {
namespace {

using MonsterFight::MonsterFightAttackCardTypeData;
using MonsterFight::MonsterFightCardData;
using MonsterFight::MonsterFightCardPresenter;
using MonsterFight::MonsterFightCardsCollection;
using MonsterFight::MonsterFightCardTypeData;
using MonsterFight::MonsterFightDefenseCardTypeData;
using MonsterFight::MonsterFightHealthPotionCardTypeData;
using MonsterFight::MonsterFightMonsterAttackSignal;
using MonsterFight::MonsterFightSessionData;
using MonsterFight::MonsterFightTimeCardTypeData;
using testing::HasSubstr;

constexpr int MapId = 901;
constexpr int LampItemId = 116;
constexpr int CoinsItemId = 101;
// The coins that a won fight pays for sure, used as the least by which the bag must grow.
constexpr int GloomMothCoins = 70;

struct Monster {
    const char* Name;
    int Id;
    int LocationId;
    /// The quest that sends the player after it, and the weapon that the fight asks for.
    int QuestId;
    int WeaponId;

    // GoogleTest finds this by the argument's type and prints the name in place of the struct's
    // raw bytes when a parameterized test fails.
    friend void PrintTo(const Monster& monster, std::ostream* stream) { *stream << monster.Name; }
};

// The values are given by position: name, monster, location, quest, weapon. Four of them are plain
// ints, so a swap would compile.
constexpr Monster GloomMoth{"GloomMoth", 1051, 908, 609, 131};
constexpr Monster BrambleTroll{"BrambleTroll", 1052, 909, 613, 132};

/// The card views of the running fight.
std::vector<MonsterFightCardPresenter*> CardViews() {
    std::vector<MonsterFightCardPresenter*> views;
    for (MonsterFightCardPresenter* view : Engine::World::Current().FindComponents<MonsterFightCardPresenter>()) {
        // A view that has no card yet is left out, since the callers read through Data() without
        // checking it.
        if (view->Data() != nullptr) {
            views.push_back(view);
        }
    }
    return views;
}

std::vector<MonsterFightCardPresenter*> ClosedCardViews() {
    std::vector<MonsterFightCardPresenter*> views = CardViews();
    // Closed is judged by the card's data and not by the side that is drawn, so a card which the
    // lamp is only showing still counts as closed.
    std::erase_if(views, [](const MonsterFightCardPresenter* view) { return view->Data()->Opened; });
    return views;
}

int FacesShown() {
    int shown = 0;
    for (const MonsterFightCardPresenter* view : CardViews()) {
        // This looks at the drawn front instead of the data, which lets tests tell a card that is
        // shown from one that is opened.
        shown += view->Owner().Find("Container/Front")->IsActive() ? 1 : 0;
    }
    return shown;
}

void TapCard(Playtest::Driver& game, const MonsterFightCardPresenter& view) {
    // Reach gives a point where a touch would really land on the card, or names what is in the
    // way. On failure the assertion leaves only this helper, so callers that must stop wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    const auto reach = Playtest::Reach::Of(view.Owner());
    ASSERT_TRUE(reach.Point.has_value()) << "a card " << reach.Obstacle;
    Playtest::Hand(game).Tap(*reach.Point);
    // Resting here lets the card's turn and what follows from it finish, so that callers can read
    // the result straight away.
    game.Idle();
}

bool IsShownOnTheMap(const Monster& monster) {
    for (const MonsterPresenter* view : Engine::World::Current().FindComponents<MonsterPresenter>()) {
        if (view->Data()->Id() == monster.Id) {
            // The view object stays on the map while the monster is away; only its sprite is
            // switched off. No view at all counts as not shown.
            return view->Owner().Find("View")->GetComponent<Engine::SpriteRenderer>().IsEnabled();
        }
    }
    return false;
}

/// What the three health labels show, in the order monster, shield, player.
std::vector<std::string> HealthLabels() {
    std::vector<std::string> shown;
    for (const char* label : {"Monster Health/Value", "Monster Shield/Value", "Player Health/Value"}) {
        shown.push_back(Engine::World::Current().Find(label)->GetComponent<Engine::Label>().Text());
    }
    return shown;
}

std::vector<std::string> HealthValues() {
    const MonsterFightSessionData& fight = MonsterFightSessionData::Current();
    // The order must stay that of HealthLabels, because the tests compare the two lists as a
    // whole.
    return {std::to_string(fight.MonsterHealth()), std::to_string(fight.MonsterShield()),
            std::to_string(fight.PlayerHealth())};
}

int OpenedCards() {
    std::vector<MonsterFightCardData*> cards;
    MonsterFightCardsCollection::Instance().GetCards(cards);
    return static_cast<int>(
        std::ranges::count_if(cards, [](const MonsterFightCardData* card) { return card->Opened; }));
}

/// The sounds that were asked for.
std::set<int> Heard(const SignalLog<PlaySoundSignal>& sounds) {
    // A set drops repeats and order, so the tests only ask whether a sound was requested at some
    // time.
    std::set<int> heard;
    for (const PlaySoundSignal& sound : sounds.All) {
        heard.insert(sound.AudioRecordId);
    }
    return heard;
}

/// The town sends the player after a monster: its quest is under way and the weapon in the bag.
void SetUpFight(Playtest::Driver& game, const Monster& monster) {
    game.Run("idle");
    QuestsCollection::Instance().Require(monster.QuestId).SetState(QuestState::Accepted);
    // Dialogs that are open at this point would cover the map and catch the tap on the monster.
    SignalsManager::Instance().Send(HideAllDialogsSignal{});
    game.Run(fmt::format("idle\n give {} 1\n idle", monster.WeaponId));
}

/// From the monster on the map through its dialog into the fight, until its cards can be tapped.
std::string Kick(Playtest::Driver& game, const Monster& monster) {
    // The texts are read before the kick, while the dialog is still open, so that the caller can
    // check the monster's name.
    const std::string dialog = game.Run(fmt::format("tap {}\n idle\n texts", monster.Name));
    game.Run("tap Kick\n idle");
    EXPECT_EQ(LocationsCollection::Instance().RequireActiveLocation().Id(), monster.LocationId);
    return dialog;
}

/// Taps closed cards at random until the fight is over; true when it was won.
bool TapAtRandom(Playtest::Driver& game) {
    // Both logs must exist before the first tap, because the loop learns of the end only from
    // signals sent while they are alive.
    const SignalLog<LocationSuccessSignal> won;
    const SignalLog<LocationFailedSignal> lost;
    while (won.Count() + lost.Count() == 0) {
        const std::vector<MonsterFightCardPresenter*> closed = ClosedCardViews();
        // Running out of cards without a result is a failure of its own; leaving here also keeps
        // the random pick from an empty range.
        if (closed.empty()) {
            ADD_FAILURE() << "the cards ran out and the fight went on";
            return false;
        }
        // The closed cards are gathered again on each round, so the range always ends at the
        // current size. Range has to leave its upper bound out, as the size is one past the last
        // index.
        TapCard(game, *closed[static_cast<size_t>(game.Random().Range(0, static_cast<int>(closed.size())))]);
    }
    return won.Count() == 1;
}

class MonsterFightPlayTest : public PlayTest {};

TEST_F(MonsterFightPlayTest, TheMothIsBeatenFromTheMapAndComesBackInItsTime) {
    SetUpFight(Game(), GloomMoth);
    // The log is opened before the kick, because the fight's music starts on entry.
    const SignalLog<PlaySoundSignal> sounds;
    EXPECT_THAT(Kick(Game(), GloomMoth), HasSubstr("\"Gloom Moth\""));
    EXPECT_EQ(FacesShown(), 0) << "the field waits face down for the first tap";

    // The count is taken inside the fight, after the entry has been paid for, so the later
    // comparison measures only what the win brings.
    const int coins = ItemsCollection::Instance().GetItemById(CoinsItemId)->Count();
    const SignalLog<LocationSuccessSignal> won;
    // The play command finishes the fight by itself; the log shows that its one line of success
    // matches exactly one success signal.
    EXPECT_THAT(Run("play"), HasSubstr("won GloomMoth"));
    EXPECT_EQ(won.Count(), 1);
    // The killing blow counts as a move like every other tapped card.
    EXPECT_EQ(GameSessionData::Current().LocationMoves, OpenedCards());
    // After the last blow the labels may not lag behind the session, so both lists must be equal,
    // zero health included.
    EXPECT_EQ(HealthLabels(), HealthValues());
    EXPECT_THAT(Run("idle\n texts"), HasSubstr("Success Dialog"));
    // The fight's music, a card turned, a blade's blow, and the win.
    EXPECT_THAT(Heard(sounds), testing::IsSupersetOf({2004, 2111, 2113, 2017}));

    Run("tap Continue\n idle");
    EXPECT_EQ(LocationsCollection::Instance().RequireActiveLocation().Id(), MapId);
    // The fight's sure reward reaches the bag on the map.
    EXPECT_GE(ItemsCollection::Instance().GetItemById(CoinsItemId)->Count(), coins + GloomMothCoins);
    // The win takes the moth off the map. It must stay away until the clock is moved on below.
    EXPECT_FALSE(IsShownOnTheMap(GloomMoth));
    // The quest that sent the player after the moth is done, and its dialog waits on the map.
    EXPECT_EQ(QuestsCollection::Instance().Require(GloomMoth.QuestId).State(), QuestState::Completed);
    // The quest's reward brings a new level, and the town waits until both dialogs are closed.
    EXPECT_THAT(Run("tap Confirm\n idle\n tap Continue\n idle\n state"), HasSubstr("holds: none"));
    // The clock is moved forward, and the short wait gives the map time to notice and show the
    // moth again.
    Run("clock 21\n wait 2");
    EXPECT_TRUE(IsShownOnTheMap(GloomMoth));
}

TEST_F(MonsterFightPlayTest, TheMistakesFirstLoseTheFightAndTheMothStays) {
    SetUpFight(Game(), GloomMoth);
    const SignalLog<PlaySoundSignal> sounds;
    Kick(Game(), GloomMoth);
    const SignalLog<LocationFailedSignal> lost;
    // The log counts the moth's attacks, to show that the player was beaten by its answers and not
    // by some other end of the fight.
    const SignalLog<MonsterFightMonsterAttackSignal> turns;
    while (lost.Count() == 0) {
        std::vector<MonsterFightCardPresenter*> closed = ClosedCardViews();
        ASSERT_FALSE(closed.empty());
        // Whatever is not a blade, and the blades only when nothing else is left.
        std::ranges::stable_partition(closed, [](const MonsterFightCardPresenter* view) {
            // Partitioning puts the cards that aren't attacks in front, so closed.front() is a
            // mistake for as long as one is left. The stable form keeps the field's order within
            // both groups, which makes the run repeatable.
            return dynamic_cast<const MonsterFightAttackCardTypeData*>(view->Data()->CardTypeData) == nullptr;
        });
        // A card out of reach has to stop the test here: without a tap the fight would never be
        // lost and the loop would not end.
        ASSERT_NO_FATAL_FAILURE(TapCard(Game(), *closed.front()));
    }
    EXPECT_TRUE(lost.All.front().ShowNotificationDialog);
    EXPECT_EQ(MonsterFightSessionData::Current().PlayerHealth(), 0);
    EXPECT_GT(turns.Count(), 0);
    EXPECT_EQ(HealthLabels(), HealthValues());
    // The blow that ended the fight leaves the moth idling.
    EXPECT_EQ(Engine::World::Current().Find("Monster/View")->GetComponent<Engine::SkeletonRenderer>().Animation(),
              "idle");
    EXPECT_THAT(Run("idle\n texts"), HasSubstr("Fail Dialog"));
    // A ward, a potion for the moth, and the loss.
    EXPECT_THAT(Heard(sounds), testing::IsSupersetOf({2114, 2115, 2018}));

    Run("tap Continue\n idle");
    EXPECT_EQ(LocationsCollection::Instance().RequireActiveLocation().Id(), MapId);
    EXPECT_TRUE(IsShownOnTheMap(GloomMoth));
}

TEST_F(MonsterFightPlayTest, TheLampShowsThreeClosedCardsForAMoment) {
    SetUpFight(Game(), GloomMoth);
    Kick(Game(), GloomMoth);
    const int lamps = ItemsCollection::Instance().GetItemById(LampItemId)->Count();
    // The faces are checked while the lamp's cards are still up; running to rest first would turn
    // them back.
    Run("tap Lamp\n wait 0.9");
    EXPECT_EQ(FacesShown(), 3);
    EXPECT_EQ(ItemsCollection::Instance().GetItemById(LampItemId)->Count(), lamps - 1);
    Run("idle");
    EXPECT_EQ(FacesShown(), 0);
    EXPECT_EQ(ClosedCardViews().size(), CardViews().size()) << "a card that was only shown stays closed";
    // Using the lamp costs an item but isn't a move, unlike a tapped card.
    EXPECT_EQ(GameSessionData::Current().LocationMoves, 0);
}

TEST_F(MonsterFightPlayTest, TheFieldKeepsToThreeFifthsOfTheScreensWidth) {
    struct Case {
        const char* Name;
        std::string_view Preset;
        int Columns;
        int Rows;
    };
    const std::vector<Case> cases{
        {"the moth's field, four cards wide", "", 4, 3},
        {"a field of one card",
         "GloomMoth: !MonsterFightFieldPresetData {monsterHealth: 2, playerHealth: 1, "
         "field: [[0]], cardTypes: [{typeData: monster-fight/cards#Sword, count: 1}]}",
         1, 1},
    };
    for (const Case& fieldCase : cases) {
        SCOPED_TRACE(fieldCase.Name);
        // A preset replaces the fight's level file, and the restart makes the game read it. A case
        // without one plays the field that is already there.
        if (!fieldCase.Preset.empty()) {
            Content.Write("levels/fights/gloom-moth.yaml", fieldCase.Preset);
            Game().Restart();
        }
        SetUpFight(Game(), GloomMoth);
        Kick(Game(), GloomMoth);
        const Engine::Transform& field = Engine::World::Current().Find("Field/Cards")->Transform();
        const Vector2 card = CardViews().front()->Data()->Size;
        // The field may take 0.6 of the viewport's width. With four columns and a card width c the
        // scale is width / (4c), and the cap of 1 keeps a field with few cards from being
        // enlarged.
        const float width = CamerasManager::Instance().SceneViewportWidth() * 0.6F;
        const float scale = std::min(1.0F, width / (card.x * static_cast<float>(fieldCase.Columns)));
        EXPECT_FLOAT_EQ(field.LocalScale().x, scale);
        // The first column sits at the field's origin, so the field moves left by half the
        // distance between its outer columns. Four columns give (1 - 4) * 0.5 = -1.5 card widths,
        // one column gives 0.
        EXPECT_FLOAT_EQ(field.LocalPosition().x, card.x * (1 - static_cast<float>(fieldCase.Columns)) * 0.5F * scale);
        // The same centring by rows: three rows give one card height downwards, one row gives
        // none. The final 0.5 lowers the field further and isn't scaled with it.
        EXPECT_FLOAT_EQ(field.LocalPosition().y,
                        card.y * (1 - static_cast<float>(fieldCase.Rows)) * 0.5F * scale - 0.5F);
        EXPECT_EQ(static_cast<int>(CardViews().size()), fieldCase.Columns * fieldCase.Rows);
    }
}

TEST_F(MonsterFightPlayTest, EachCardTurnsEdgeOnToAViewerInFrontOfTheField) {
    SetUpFight(Game(), GloomMoth);
    Kick(Game(), GloomMoth);
    std::vector<MonsterFightCardPresenter*> closed = ClosedCardViews();
    std::ranges::sort(closed, {}, [](const MonsterFightCardPresenter* view) { return view->Transform().Position().x; });
    // The leftmost card turns past a right angle and the rightmost short of it.
    for (const auto& [view, isLeft] : {std::pair{closed.front(), true}, std::pair{closed.back(), false}}) {
        const float x = view->Transform().Position().x;
        SCOPED_TRACE(x);
        const Engine::Transform& container = view->Owner().Find("Container")->Transform();
        const auto reach = Playtest::Reach::Of(view->Owner());
        ASSERT_TRUE(reach.Point.has_value());
        // The tap is made directly and not through TapCard, which would wait for rest and miss the
        // turn.
        Playtest::Hand(Game()).Tap(*reach.Point);
        float steepest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Game().Step();
            // The turn goes through negative angles, so the smallest value seen in the 60 frames
            // is the point where the card stands edge on.
            steepest = std::min(steepest, container.LocalAngles().y);
        }
        // The card is edge on when it points at a viewer 20 units in front of the field's middle.
        // At x = -3 the arctangent is about -8.5 degrees, giving -98.5; at x = 3 it gives -81.5.
        // The factor turns radians into degrees, and half a degree allows for the steps between
        // frames.
        EXPECT_NEAR(steepest, std::atan(x / 20) * 57.29578F - 90, 0.5F);
        EXPECT_EQ(steepest < -90, isLeft);
        Game().Idle();
        // Past the edge the angle is brought back, so that an opened card rests unrotated.
        EXPECT_EQ(container.LocalAngles(), Vector3(0)) << "at rest, face up";
    }
}

TEST_F(MonsterFightPlayTest, EachLevelOfTheFightAddsAShuffle) {
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        SetUpFight(Game(), GloomMoth);
        // The level is set before the fight is entered, because the shuffles are part of laying
        // out the field.
        LocationsCollection::Instance().GetLocationById(GloomMoth.LocationId).SetLevel(level);
        // There is no idle after the kick: the shuffles would be over before the handlers below
        // could count them.
        Run(fmt::format("tap {}\n idle\n tap Kick", GloomMoth.Name));
        const SignalLog<LocationReadySignal> ready;
        // The ready signal marks the moment when the cards exist and none of the counted moves has
        // been missed.
        Game().WaitUntil([&] { return ready.Count() == 1; }, "the field to be laid out");
        // Every shuffle passes the places of three cards round, so each of them moves once.
        int moves = 0;
        // The object only identifies the subscriber; the counting is done by the lambda.
        const Engine::Object counter;
        for (const MonsterFightCardPresenter* view : CardViews()) {
            view->Data()->OnPositionChanged.Add(&counter, [&moves] { ++moves; });
        }
        Run("idle");
        // Level 0 shuffles three times, which makes 9 moves, and level 2 five times, which makes
        // 15.
        EXPECT_EQ(moves, (level + 3) * 3);
        // The handlers refer to this round's counter, so the game that holds them is restarted
        // before the counter goes out of scope.
        Game().Restart();
    }
}

/// The card on which the tutorial's arrow stands, as the player sees it; null while the arrow is off or stands on none.
MonsterFightCardPresenter* CardUnderArrow() {
    const Engine::SceneObject* arrow = Engine::World::Current().Find("Cards Arrow");
    if (arrow == nullptr || !arrow->IsActive()) {
        return nullptr;
    }
    // The card's size is given unscaled while positions are in world units, so the field's scale
    // has to be applied to the size.
    const float scale = Engine::World::Current().Find("Field/Cards")->Transform().LocalScale().x;
    for (MonsterFightCardPresenter* view : CardViews()) {
        const Vector2 offset =
            glm::abs(Vector2(arrow->Find("Tip")->Transform().Position() - view->Transform().Position()));
        // The arrow's tip must lie inside the card on both axes. For a card of 2 by 3 at scale 0.5
        // the offset must stay below 0.5 and 0.75; a tip exactly on the border counts as outside.
        if (glm::all(glm::lessThan(offset, view->Data()->Size * scale * 0.5F))) {
            return view;
        }
    }
    return nullptr;
}

/// The moth's first fight with its tutorial, and none of the others.
class MonsterFightTutorialTest : public MonsterFightPlayTest {
protected:
    // This happens in the constructor so that the setting and the emptied prefabs are in place
    // before a game is started. The fight's own tutorial file isn't among those replaced.
    MonsterFightTutorialTest() {
        WithTutorials = true;
        for (const char* file : {"first-launch", "town", "parlour", "library"}) {
            Content.Write(fmt::format("prefabs/tutorials/{}.yaml", file), "name: Tutorials\n");
        }
    }

    // The popup counts as shown when its Continue button is among the printed texts. The full path
    // is needed because other dialogs have a Continue too.
    bool IsMessageShown() { return Run("texts").find("Message Popup/Popup/Continue") != std::string::npos; }

    static bool IsBlade(const MonsterFightCardPresenter& view, int minPower) {
        const auto* type = dynamic_cast<const MonsterFightAttackCardTypeData*>(view.Data()->CardTypeData);
        // The card must also be closed still, since an arrow on an opened blade would lead
        // nowhere.
        return type != nullptr && type->Power() >= minPower && !view.Data()->Opened;
    }

    void CloseMessage() { Run("tap \"Message Popup/Popup/Continue\"\n idle"); }
};

// The expected order of the lesson: one message, a card, two messages, a card, one message, the
// last card. The tests close messages in this rhythm, so a change to the steps affects their loops
// as well.
const std::vector<std::string> FightSteps{
    "tutorial_29_monstermessageclosed_step_completed",  "tutorial_30_monstercardflipped_step_completed",
    "tutorial_31_monstermessageclosed_step_completed",  "tutorial_32_monstermessageclosed_step_completed",
    "tutorial_33_monstercardflipped_step_completed",    "tutorial_34_monstermessageclosed_step_completed",
    "tutorial_35_monsterlastcardflipped_step_completed"};

TEST_F(MonsterFightTutorialTest, TheFirstFightIsLedThroughThreeBladesAndThenWon) {
    SetUpFight(Game(), GloomMoth);
    Kick(Game(), GloomMoth);
    // The first message waits for the preview and the shuffle, and the arrow for the message.
    ASSERT_TRUE(IsMessageShown());
    EXPECT_EQ(FacesShown(), 0);
    EXPECT_EQ(CardUnderArrow(), nullptr);
    // The least power asked of each of the three blades: the first two must have 2 or more, the
    // third may be any blade.
    for (const int minPower : {2, 2, 0}) {
        SCOPED_TRACE(minPower);
        CloseMessage();
        // One opened card means that this is the second round, the only one in which two messages
        // follow each other.
        if (minPower == 2 && OpenedCards() == 1) {
            ASSERT_EQ(CardUnderArrow(), nullptr) << "two messages come between the first and the second card";
            CloseMessage();
        }
        MonsterFightCardPresenter* card = CardUnderArrow();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(IsBlade(*card, minPower));
        // Message and arrow take turns: the arrow may appear only once the message is closed, and
        // tapping its card removes it.
        EXPECT_FALSE(IsMessageShown());
        ASSERT_NO_FATAL_FAILURE(TapCard(Game(), *card));
        EXPECT_TRUE(card->Data()->Opened);
        EXPECT_EQ(CardUnderArrow(), nullptr);
        // Another message follows the first and the second card, for which minPower is 2, but not
        // the third.
        EXPECT_EQ(IsMessageShown(), minPower == 2);
    }
    EXPECT_EQ(LoggedTutorialSteps(), FightSteps);
    // Three blades must not be enough to beat the moth, so there is still a fight for the play
    // command to win.
    EXPECT_GT(MonsterFightSessionData::Current().MonsterHealth(), 0);
    EXPECT_THAT(Run("play"), HasSubstr("won GloomMoth"));
    EXPECT_THAT(Run("idle\n tap Continue\n idle\n state"), HasSubstr("location: Map (901)"));
}

// The words after the first card hold whatever it was, and come once the moth's answer, if any, has landed.
TEST_F(MonsterFightTutorialTest, TheWordsAfterTheFirstCardAreTrueOfWhateverItWas) {
    struct First {
        const char* Name;
        // A plain function pointer, so the lambdas below can't capture anything.
        bool (*Is)(const MonsterFightCardTypeData*);
        /// Whether it changes her health, which she answers with a blow.
        bool Answered;
    };
    // The kinds are tried one after another in one game. Each fight is left before it is decided,
    // so the lesson starts over in the next.
    for (const First& first : {
             First{"blade",
                   [](const MonsterFightCardTypeData* type) {
                       return dynamic_cast<const MonsterFightAttackCardTypeData*>(type) != nullptr;
                   },
                   true},
             First{"ward",
                   [](const MonsterFightCardTypeData* type) {
                       return dynamic_cast<const MonsterFightDefenseCardTypeData*>(type) != nullptr;
                   },
                   true},
             First{"her potion",
                   [](const MonsterFightCardTypeData* type) {
                       const auto* potion = dynamic_cast<const MonsterFightHealthPotionCardTypeData*>(type);
                       return potion != nullptr && potion->HealMonster();
                   },
                   true},
             First{"a potion",
                   [](const MonsterFightCardTypeData* type) {
                       const auto* potion = dynamic_cast<const MonsterFightHealthPotionCardTypeData*>(type);
                       return potion != nullptr && !potion->HealMonster();
                   },
                   false},
             First{"the hourglass",
                   [](const MonsterFightCardTypeData* type) {
                       return dynamic_cast<const MonsterFightTimeCardTypeData*>(type) != nullptr;
                   },
                   false},
         }) {
        SCOPED_TRACE(first.Name);
        SetUpFight(Game(), GloomMoth);
        Kick(Game(), GloomMoth);
        CloseMessage();
        const std::vector<MonsterFightCardPresenter*> closed = ClosedCardViews();
        // The preset decides which kinds are on the field and the shuffle where they lie, so the
        // card is looked up by its type. The assertion below catches a kind that is missing.
        const auto card = std::ranges::find_if(
            closed, [&](const MonsterFightCardPresenter* view) { return first.Is(view->Data()->CardTypeData); });
        ASSERT_NE(card, closed.end());
        const int health = MonsterFightSessionData::Current().PlayerHealth();
        const auto reach = Playtest::Reach::Of((*card)->Owner());
        ASSERT_TRUE(reach.Point.has_value()) << reach.Obstacle;
        // Tapping without waiting for rest matters here, because the health has to be compared at
        // the moment the words appear.
        Playtest::Hand(Game()).Tap(*reach.Point);

        const auto& message =
            Engine::World::Current().Find("Message Popup/Popup/Message")->GetComponent<Engine::Label>();
        // The expected words come from the same localization key and not from a literal, so a
        // change of wording doesn't break the test.
        const std::string words = Engine::Localization::Translate("Tutorial.MonsterFight.Message01");
        Game().WaitUntil([&] { return message.Text() == words; }, "the words after the first card");
        // The player's hearts, as drawn when the words come: her blow has cost one already, and only hers.
        EXPECT_EQ(HealthLabels(), HealthValues());
        if (first.Answered) {
            // Compared with the health before the tap, exactly one blow must have landed: neither
            // a pending one nor a second.
            EXPECT_EQ(MonsterFightSessionData::Current().PlayerHealth(), health - 1);
        } else {
            // A potion may add to the player's health, so it is only required not to fall.
            EXPECT_GE(MonsterFightSessionData::Current().PlayerHealth(), health);
        }
        Run("idle");
        CloseMessage();
        // The visit is left through the pause, which neither wins nor loses the fight and so
        // doesn't use up the lesson.
        Run("tap Pause\n idle\n tap Map\n idle");
    }
}

TEST_F(MonsterFightTutorialTest, WithNoBladeToShowTheLessonGoesOnWithoutItsArrow) {
    // Six potions fill a field of three rows by two, so there is no blade for the arrow to stand
    // on.
    Content.Write("levels/fights/gloom-moth.yaml",
                  "GloomMoth: !MonsterFightFieldPresetData {monsterHealth: 8, playerHealth: 6, "
                  "field: [[0, 0], [0, 0], [0, 0]], cardTypes: [{typeData: monster-fight/cards#Potion, count: 6}]}");
    SetUpFight(Game(), GloomMoth);
    Kick(Game(), GloomMoth);
    for (int card = 0; card < 3; ++card) {
        CloseMessage();
        // Two messages stand between the first card and the second, so this round closes one more.
        if (card == 1) {
            CloseMessage();
        }
        // This asks for more than CardUnderArrow does: the arrow object must not exist at all, not
        // even switched off.
        EXPECT_EQ(Engine::World::Current().Find("Cards Arrow"), nullptr) << "an arrow shows";
        // Any card serves to complete a step here, so the first closed one is taken.
        ASSERT_NO_FATAL_FAILURE(TapCard(Game(), *ClosedCardViews().front()));
    }
    EXPECT_EQ(LoggedTutorialSteps(), FightSteps);
}

TEST_F(MonsterFightTutorialTest, AFightAtProgressOneHasNoLesson) {
    SetUpFight(Game(), GloomMoth);
    // The progress has to be set before the kick, as it decides on entry whether the lesson is
    // given.
    LocationsCollection::Instance().GetLocationById(GloomMoth.LocationId).SetProgress(1);
    Kick(Game(), GloomMoth);
    // The wait gives a message that comes late the time to appear before its absence is checked.
    Run("wait 3\n idle");
    EXPECT_FALSE(IsMessageShown());
    EXPECT_EQ(CardUnderArrow(), nullptr);
    EXPECT_THAT(LoggedTutorialSteps(), testing::IsEmpty());
}

/// Something other than what a step asks for, tapped at every step of the tutorial before the step is followed.
struct Stray {
    const char* Name;
    // Called with the game at rest, before the test follows the step itself; it may open cards or
    // even end the fight.
    void (*Tap)(Playtest::Driver& game);

    friend void PrintTo(const Stray& stray, std::ostream* stream) { *stream << stray.Name; }
};

void TapAnotherCard(Playtest::Driver& game) {
    const MonsterFightCardPresenter* guided = CardUnderArrow();
    for (const MonsterFightCardPresenter* view : ClosedCardViews()) {
        // While a message is up there is no arrow, so guided is null and the first closed card
        // within reach is tapped. If none can be reached, nothing happens.
        if (view != guided && Playtest::Reach::Of(view->Owner()).Point) {
            TapCard(game, *view);
            return;
        }
    }
}

/// Until the fight is over, or no closed card is left within reach.
void TapEveryCard(Playtest::Driver& game) {
    // The logs live only for this call, so they tell whether one of its own taps ended the fight.
    const SignalLog<LocationSuccessSignal> won;
    const SignalLog<LocationFailedSignal> lost;
    for (const MonsterFightCardPresenter* view : ClosedCardViews()) {
        // Reach is asked again before each tap, because a message or dialog brought up by the tap
        // before may now cover the remaining cards.
        if (won.Count() + lost.Count() == 0 && Playtest::Reach::Of(view->Owner()).Point) {
            TapCard(game, *view);
        }
    }
}

class MonsterFightTutorialStrayTest : public MonsterFightTutorialTest, public testing::WithParamInterface<Stray> {};

TEST_P(MonsterFightTutorialStrayTest, NoStepStrandsThePlayer) {
    SetUpFight(Game(), GloomMoth);
    Kick(Game(), GloomMoth);
    const SignalLog<LocationSuccessSignal> won;
    const SignalLog<LocationFailedSignal> lost;
    const auto isOver = [&] { return won.Count() + lost.Count() > 0; };
    // The limit of 12 ends the loop if the lesson stops moving on; the seven steps fit well within
    // it. A round starts only while a message or an arrow is waiting.
    for (int step = 0; step < 12 && !isOver() && (IsMessageShown() || CardUnderArrow() != nullptr); ++step) {
        GetParam().Tap(Game());
        if (IsMessageShown()) {
            CloseMessage();
        } else if (MonsterFightCardPresenter* card = CardUnderArrow(); card != nullptr && !isOver()) {
            TapCard(Game(), *card);
        }
    }
    const std::vector<std::string> steps = LoggedTutorialSteps();
    // The size is asserted first because the comparison after it reads as many entries of
    // FightSteps as there are logged steps. A fight that ends early may have logged only the
    // beginning of the list.
    ASSERT_LE(steps.size(), FightSteps.size());
    EXPECT_TRUE(std::equal(steps.begin(), steps.end(), FightSteps.begin()));
    if (!isOver()) {
        // A fight that still goes on after the loop must have completed the whole lesson; play
        // then brings it to an end.
        EXPECT_EQ(steps, FightSteps);
        EXPECT_FALSE(IsMessageShown());
        Run("play");
    }
    // Whatever the result, its dialog leads home, and nothing of the tutorial stays behind.
    while (IsMessageShown()) {
        CloseMessage();
    }
    Run("idle\n tap Continue\n idle");
    EXPECT_THAT(Run("state"), HasSubstr("location: Map (901)"));
    EXPECT_FALSE(IsMessageShown());
}

// The names become part of the test names, where GoogleTest allows only letters, digits and
// underscores. The lamp stray hands over a lamp each time, so it can't run out of them between
// steps.
INSTANTIATE_TEST_SUITE_P(
    Strays, MonsterFightTutorialStrayTest,
    testing::Values(Stray{"Cobbles", [](Playtest::Driver& game) { game.Run("tap 540,1500\n idle"); }},
                    Stray{"Lamp", [](Playtest::Driver& game) { game.Run("give Lamp 1\n tap Lamp\n idle"); }},
                    Stray{"AnotherCard", TapAnotherCard}, Stray{"EveryCard", TapEveryCard}),
    [](const auto& info) { return std::string(info.param.Name); });

/// Each monster from a save of its own for each seed: `play`, which remembers the preview, wins every time, and
/// random taps mostly lose.
class MonsterFightBalanceTest : public PlayTest, public testing::WithParamInterface<Monster> {
protected:
    // The number of fights for each way of playing. Remembering must win all 6, random taps fewer
    // than 3.
    static constexpr int Seeds = 6;

    template <class Fight>
    int Wins(Fight fight) {
        int wins = 0;
        // The lesson would interrupt the fights with messages, so it is taken out of the content
        // before the first game is made.
        SkipTutorials(Content);
        for (int seed = 1; seed <= Seeds; ++seed) {
            // A new folder for each seed means a new save. It is declared before the driver and
            // therefore removed after it.
            const TemporaryFolder data;
            // Each seed gets a driver of its own instead of the fixture's Game(), which is why the
            // helpers take the game as a parameter.
            Playtest::Driver game(
                {.DataFolder = data.Path(), .ContentFolder = Content.Path(), .Seed = seed, .Time = Settings.Time});
            SetUpFight(game, GetParam());
            Kick(game, GetParam());
            wins += fight(game) ? 1 : 0;
            // The game is ended explicitly while its data folder still exists.
            game.Quit();
        }
        return wins;
    }
};

TEST_P(MonsterFightBalanceTest, OneWhoRemembersWinsAndRandomTapsMostlyLose) {
    const int remembered = Wins([](Playtest::Driver& game) {
        // The log is made inside the callback, so it counts one fight only and the result is a
        // plain yes or no for Wins.
        const SignalLog<LocationSuccessSignal> won;
        game.Run("play");
        return won.Count() == 1;
    });
    EXPECT_EQ(remembered, Seeds);
    // Half of 6 is 3, so two wins by luck still pass. The seeds are fixed, so the outcome doesn't
    // vary from run to run by chance of the seed.
    EXPECT_LT(Wins(TapAtRandom), Seeds / 2);
}

INSTANTIATE_TEST_SUITE_P(ShippedMonsters, MonsterFightBalanceTest, testing::Values(GloomMoth, BrambleTroll),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Vesperlock::Tests
