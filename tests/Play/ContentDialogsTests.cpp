/*
 * Opens the game's dialogs by sending the signals that request them, then plays them through text
 * commands passed to Run and reads the result back as printed texts, as record states and as a log
 * of events. The fixture subscribes to the signal bus and the drop collection once the launch has
 * settled, and Events() hands the log over and empties it. Each check of that log therefore covers
 * what happened since the previous call, in order. Language switches, restarts and direct state
 * changes go through the same shared collections that the dialogs read, so the order of steps
 * within a test matters.
 */
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/World.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Image.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/ProfilesCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "Play/PlayTest.h"

namespace Vesperlock::Tests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// These ids belong to the shipped content. The tests also spell them out inside strings, "repair
// 802" for LibraryId or "Inventory Item #121" for TeaId, so a changed id has to be changed there
// as well.
constexpr int LibraryId = 802;
constexpr int ConservatoryId = 803;
constexpr int LibraryKeyId = 201;
constexpr int SpareKeyQuestId = 601;
constexpr int FirstLightQuestId = 604;
constexpr int GuardLampId = 10074036;
constexpr int TeaId = 121;

/// The shipped game on the map, whose dialogs are opened by their signals and then played by touches. What the dialogs
/// send and the grants they create are written down as they happen, before anything on the map can credit them.
class ContentDialogsTest : public PlayTest {
protected:
    void SetUp() override { Start(); }

    // The idle comes before the listeners are added, so nothing that the launch itself sends gets
    // into the log.
    void Start() {
        Run("idle");
        auto& bus = SignalsManager::Instance();
        bus.AddListener<ShowActorSignal>(&_listener, [this](auto signal) { Log("show actor {}", signal.ActorId); });
        bus.AddListener<HideActorSignal>(&_listener, [this](auto signal) { Log("hide actor {}", signal.ActorId); });
        bus.AddListener<RepairBuildingSignal>(&_listener, [this](auto signal) { Log("repair {}", signal.BuildingId); });
        bus.AddListener<CollectionCombinedSignal>(&_listener,
                                                  [this](auto signal) { Log("combined {}", signal.CollectionId); });
        // The suffix " silently" appears only for a drop that supports silent collecting. An
        // expected line without it, such as "grant 104 x40", thus also checks that the grant was
        // not a silent one.
        DropCollection::Instance().OnAnyRecordAdded.Add(&_listener, [this](const DropData* drop) {
            Log("grant {} x{}{}", drop->ItemId, drop->Count, drop->SupportSilentCollecting ? " silently" : "");
        });
    }

    // Start subscribes anew after the restart. The log is not cleared here: lines that no Events()
    // call has taken yet carry over into the next one.
    void RestartGame() {
        Game().Restart();
        Start();
    }

    // The idle after the signal lets the dialog come up, so a caller can read texts or tap at
    // once.
    template <class Signal>
    void Open(Signal signal) {
        SignalsManager::Instance().Send(std::move(signal));
        Run("idle");
    }

    // These three lookups dereference the found record without a check, so the id must exist in
    // the content. They look the record up on each call, so the tests need not hold a reference
    // across a restart.
    static ItemData& Item(int id) { return *ItemsCollection::Instance().GetItemById(id); }
    static QuestData& Quest(int id) { return *QuestsCollection::Instance().GetQuestById(id); }
    static BuildingData& Building(int id) { return *BuildingsCollection::Instance().GetBuildingById(id); }

    /// What happened since the last call.
    std::vector<std::string> Events() { return std::exchange(_events, {}); }

private:
    template <class... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) {
        _events.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    // Identifies the fixture as the subscriber for every listener added in Start.
    Engine::Object _listener;
    // Signals and grants share this one list, so an ElementsAre check also fixes their order
    // relative to each other.
    std::vector<std::string> _events;
};

TEST_F(ContentDialogsTest, AQuestIsAcceptedThenItsRewardCollectedAndTheSaveKeepsItsState) {
    Open(ActivateQuestSignal{.QuestId = SpareKeyQuestId});
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("The Spare Key"), HasSubstr("Where to look: Granny's Parlour"),
                                    HasSubstr("Confirm/Label: \"I'll do it\"")));
    Run("tap Confirm\n idle");
    EXPECT_EQ(Quest(SpareKeyQuestId).State(), QuestState::Accepted);
    EXPECT_THAT(Events(), ElementsAre("show actor 1001", "hide actor 1001"));

    RestartGame();
    Open(ShowQuestDialogSignal{.QuestId = SpareKeyQuestId});
    EXPECT_THAT(Run("texts"), HasSubstr("Confirm/Label: \"Show the way\""));
    // The language changes while the dialog is open and the texts are read without opening it
    // again, so the labels have to follow the switch by themselves. English is restored because
    // the later checks expect it.
    ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode("ru");
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("Где искать: Бабушкина гостиная"), HasSubstr("Куда идти?")));
    ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode("en");
    Run("tap Confirm\n wait 2\n idle");
    EXPECT_EQ(Quest(SpareKeyQuestId).State(), QuestState::Accepted);
    // The way leads to the card of the room where the key lies.
    EXPECT_THAT(Run("texts"), HasSubstr("Location Dialog/Dialog/Ribbon/Title: \"Granny's Parlour\""));
    Run("tap \"Location Dialog/Dialog/Close\"\n idle");

    // The map's library would do this at the end of its repair.
    Building(LibraryId).SetState(BuildingState::Normal);
    // No signal is sent for the dialog this time: once the key completes the quest, the dialog
    // with "Collect" comes up by itself.
    Run("give LibraryKey 1\n idle");
    ASSERT_EQ(Quest(SpareKeyQuestId).State(), QuestState::Completed);
    EXPECT_THAT(Run("texts"), HasSubstr("Confirm/Label: \"Collect\""));
    // Drops what was logged up to here, so that the next check sees only what collecting the
    // reward causes.
    Events();
    Run("tap Confirm\n idle");
    EXPECT_EQ(Quest(SpareKeyQuestId).State(), QuestState::Closed);
    EXPECT_THAT(Events(), ElementsAre("grant 104 x40", "grant 101 x60", "grant 121 x1", "hide actor 1001"));

    RestartGame();
    EXPECT_EQ(Quest(SpareKeyQuestId).State(), QuestState::Closed);
}

// A quest that is not under way has nothing to say; the dialog must not repeat the quest shown before it.
TEST_F(ContentDialogsTest, AQuestNotUnderWayShowsNoMessageOfTheQuestBefore) {
    constexpr int LampWickQuestId = 602;
    Open(ActivateQuestSignal{.QuestId = SpareKeyQuestId});
    // Proves that the phrase is shown for the first quest. Without this, its absence below would
    // prove nothing.
    ASSERT_THAT(Run("texts"), HasSubstr("The library has two keys"));
    Run("tap \"Quest Dialog/Dialog/Close\"\n idle");

    ASSERT_EQ(Quest(LampWickQuestId).State(), QuestState::Idle);
    Open(ShowQuestDialogSignal{.QuestId = LampWickQuestId});
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("A Wick to Start With"), Not(HasSubstr("The library has two keys"))));
}

TEST_F(ContentDialogsTest, ARepairIsPaidOnceAndARefusalPaysNothingAndSaysWhy) {
    // Two keys, so that a second payment would show: the first press leaves 2 - 1 = 1, and the
    // count must still be 1 after the second.
    Run("give LibraryKey 2");
    Open(ShowRepairBuildingDialogSignal{.BuildingId = LibraryId});
    EXPECT_THAT(Run("tree"), HasSubstr("Arrow"));
    Run("tap Repair\n idle");
    EXPECT_EQ(Item(LibraryKeyId).Count(), 1);

    // A second press, while the town plays the repair or after it, pays nothing.
    Open(ShowRepairBuildingDialogSignal{.BuildingId = LibraryId});
    Run("tap Repair\n wait 3\n idle");
    // The log has not been taken since the test began, so it spans both presses: one repair and
    // one set of grants for two taps.
    EXPECT_THAT(Events(), ElementsAre("repair 802", "grant 104 x30", "grant 101 x50"));
    EXPECT_EQ(Item(LibraryKeyId).Count(), 1);

    Open(ShowRepairBuildingDialogSignal{.BuildingId = ConservatoryId});
    EXPECT_THAT(Run("tree"), Not(HasSubstr("Arrow")));
    Run("tap Repair\n idle");
    // The refusal gives its reason and leaves the dialog open, with its Repair button still there.
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("This waits for the quest “Room to Grow”"),
                                    HasSubstr("Repair Dialog/Dialog/Body/Repair/Label")));
    EXPECT_THAT(Events(), ElementsAre());
    // An absolute balance, so it depends on the amounts in the shipped content as well as on the
    // refusal taking nothing.
    EXPECT_EQ(Item(101).Count(), 350);
}

TEST_F(ContentDialogsTest, ACombineSpendsThePartsAndGrantsTheResultEvenWhenItsCardIsScrolledAway) {
    // Set by hand so that the combined lamp has an accepted quest to complete, which is what
    // brings up the actor at the end of the log.
    Quest(FirstLightQuestId).SetState(QuestState::Accepted);
    Run("give 311 1\n give 312 1\n give 313 1\n give 145 1");
    Open(ShowCollectionsDialogSignal{});
    // Its parts are all found, so it comes first.
    Run("tap UI.Collections.Combine#10074036");
    // The drags follow the tap with no idle between them, so the card leaves the list before the
    // game is given time to settle. An idle here would let the combination finish with its card
    // still in view.
    Run("drag \"Collection #10074036/Panel/Name\" 540,100\n drag 540,1500 540,100");
    // Makes sure the card is really gone; otherwise the rest would pass without testing the
    // scrolled-away case.
    ASSERT_THAT(Run("texts"), Not(HasSubstr("Collection #10074036")));
    Run("idle");

    // The lamp completes Granny's quest, whose dialog comes next.
    EXPECT_THAT(Events(),
                ElementsAre("grant 104 x40", "grant 101 x50", "grant 310 x1", "combined 10074036", "show actor 1001"));
    for (const int part : {311, 312, 313, 145}) {
        EXPECT_EQ(Item(part).Count(), 0) << part;
    }
    EXPECT_EQ(CollectionsCollection::Instance().GetCollectionById(GuardLampId)->CollectedTimes(), 1);
    // The session must not stay locked, even though the card that started the combination is no
    // longer in the list.
    EXPECT_FALSE(GameSessionData::Current().Locked());
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("Quest Dialog"), Not(HasSubstr("Collections Dialog"))));
    Run("tap \"Quest Dialog/Dialog/Close\"\n idle");
    Events();

    // With nothing found it comes last, down the list.
    Open(ShowCollectionsDialogSignal{});
    // Each part went from 1 to 0 above, so this tap is refused: the dialog names a missing part
    // and the log stays empty.
    Run("drag 540,1500 540,100\n drag 540,1500 540,100\n idle\n tap \"Collection #10074036/Combine\"\n idle");
    EXPECT_THAT(Run("texts"), HasSubstr("Brass Cap: you need 1 and have 0."));
    EXPECT_THAT(Events(), ElementsAre());

    RestartGame();
    EXPECT_EQ(CollectionsCollection::Instance().GetCollectionById(GuardLampId)->CollectedTimes(), 1);
}

TEST_F(ContentDialogsTest, AnItemSaysWhereItDropsAndWhichCollectionsTakeOrMakeIt) {
    // The doubled backslashes stand for a literal backslash and n, the form in which the printed
    // texts show a line break.
    const std::pair<int, std::string_view> cases[] = {
        {312, "Polished with the corner of a shawl.\\n\\nTurns up in:\\n- Library\\nGoes into:\\n- Guard Lamp\\n"},
        {310, "nobody in Vesperlock loses the way home.\\n\\nPut together from:\\n- Guard Lamp\\n"},
    };
    for (const auto& [item, description] : cases) {
        Open(ShowItemInfoDialogSignal{.ItemId = item});
        // The closing quote is part of the match, so the description must end here: an extra
        // section after the listed ones fails the test.
        EXPECT_THAT(Run("texts"), HasSubstr(std::string(description) + "\""));
        Run("tap Continue\n idle");
    }
}

TEST_F(ContentDialogsTest, TheInventoryFiltersByCategoryFollowsTheLanguageAndUsesFood) {
    Open(ShowItemInfoDialogSignal{.ItemId = TeaId});
    // No tea is held yet, so the dialog offers no Use button. It appears further down, once two
    // have been given.
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("Continue/Label"), Not(HasSubstr("Use/Label"))));
    Run("tap Continue\n idle");

    Open(ShowInventoryDialogSignal{.FilterCategoryId = 2});
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("Category: \"Boosters\""), HasSubstr("Compass"),
                                    Not(HasSubstr("Mint Tea")), Not(HasSubstr("Nothing here yet"))));
    Run("tap Food");
    EXPECT_THAT(Run("texts"),
                AllOf(HasSubstr("Category: \"Food\""), HasSubstr("Nothing here yet"), Not(HasSubstr("Compass"))));

    // The tea arrives while Food is on show. Going to Boosters and back shows the category afresh,
    // so this does not check that an open list updates by itself.
    Run("give Tea 2\n tap Boosters\n tap Food");
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("Inventory Item #121/Name: \"Mint Tea\""), HasSubstr("x2"),
                                    Not(HasSubstr("Nothing here yet"))));
    ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode("ru");
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("Inventory Item #121/Name: \"Мятный чай\""), HasSubstr("Еда")));
    ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode("en");

    Run("tap \"Inventory Item #121/Slot\"\n idle");
    EXPECT_THAT(Run("texts"), AllOf(HasSubstr("Item Dialog/Dialog/Ribbon/Title: \"Mint Tea\""),
                                    HasSubstr("In your satchel: 2"), HasSubstr("Use/Label")));
    ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode("ru");
    EXPECT_THAT(Run("texts"), HasSubstr("В сумке: 2"));
    ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode("en");
    Run("tap Use\n idle");
    EXPECT_EQ(Item(TeaId).Count(), 1);
    EXPECT_THAT(Events(), ElementsAre("grant 103 x10"));
    // Dialog paths start with names such as "Item Dialog/", so the leading space matches any of
    // them but not the inner "/Dialog/". Using the tea must close both the item's dialog and the
    // inventory.
    EXPECT_THAT(Run("texts"), Not(HasSubstr(" Dialog/")));
}

TEST_F(ContentDialogsTest, AMonologueStandsItsActorBesideItUntilItIsRead) {
    Open(ShowMonologueDialogSignal{.MessageTranslationTerm = "Quest.GuardLamp.LampWick.Line1", .ActorId = 1003});
    EXPECT_THAT(Run("texts"), HasSubstr("I'm Ilse, the librarian."));
    Run("tap Continue\n idle");
    EXPECT_THAT(Events(), ElementsAre("show actor 1003", "hide actor 1003"));
    EXPECT_THAT(Run("texts"), Not(HasSubstr(" Dialog/")));
}

// The hint is one line of its bar in either language, however long the name in it.
TEST_F(ContentDialogsTest, EveryQuestsHintKeepsToOneLineOfItsBar) {
    std::vector<QuestData*> quests;
    QuestsCollection::Instance().GetQuests(quests);
    for (const char* language : {"en", "ru"}) {
        ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode(language);
        for (const QuestData* quest : quests) {
            // Quests are shown in whatever state they are in, since the hint has to fit for all of
            // them.
            Open(ShowQuestDialogSignal{.QuestId = quest->Id()});
            // Found again for each quest, because the dialog is closed at the end of every pass.
            const auto& hint =
                Engine::World::Current().Find("Quest Dialog/Dialog/Body/Hint/Text")->GetComponent<Engine::Label>();
            EXPECT_EQ(hint.Layout().LineCount, 1) << language << ": " << hint.Text();
            EXPECT_FALSE(hint.Overflows()) << language << ": " << hint.Text();
            Open(HideAllDialogsSignal{});
        }
    }
}

// A quest that asks for a building shows it as it stands: in ruins, and whole once it is repaired.
TEST_F(ContentDialogsTest, ABuildingThatAQuestAsksForIsShownAsItStands) {
    // Opens the dialog afresh on each call, so the icon reflects the building's state at that
    // moment. The sprite outlasts the closing only as a pointer to compare with the building's own
    // icons.
    const auto shownIcon = [this] {
        Open(ShowQuestDialogSignal{.QuestId = SpareKeyQuestId});
        const auto* icon = Engine::World::Current()
                               .Find("Quest Dialog/Dialog/Body/Requirements/Container/Element/Building/Slot/Icon")
                               ->GetComponent<Engine::Image>()
                               .Sprite();
        Open(HideAllDialogsSignal{});
        return icon;
    };
    EXPECT_EQ(shownIcon(), Building(LibraryId).BrokenIcon());
    Building(LibraryId).SetState(BuildingState::Normal);
    // Together with the next line this rules out a building whose two icons are the same sprite,
    // for which the equality alone would say nothing.
    EXPECT_NE(shownIcon(), Building(LibraryId).BrokenIcon());
    EXPECT_EQ(shownIcon(), Building(LibraryId).RepairedIcon());
}

// A quest's way to a collection opens the collections with that card whole in view, wherever the list was left.
TEST_F(ContentDialogsTest, TheWayToACollectionShowsItsCardWhole) {
    constexpr int BouquetQuestId = 614;
    Open(ShowCollectionsDialogSignal{});
    // Leaves the list scrolled by up to 1200 units before closing it, so the quest's way cannot
    // rely on the list standing at its top.
    Run("drag 540,1500 540,300\n idle\n tap \"Collections Dialog/Dialog/Close\"\n idle");
    Quest(BouquetQuestId).SetState(QuestState::Accepted);
    Open(ShowQuestDialogSignal{.QuestId = BouquetQuestId});
    Run("tap Confirm\n wait 3\n idle");
    // The list makes cards only for the rows in view.
    ASSERT_NE(Engine::World::Current().Find("CollectionsRecords/Container/Content/Collection #704"), nullptr);
    // Turns both corners of the object's own rectangle into world positions. The card and the
    // container have different parents, so their rectangles can be compared only in that common
    // space.
    const auto rectOf = [](std::string_view path) {
        const auto& rect = Engine::RectTransform::Of(*Engine::World::Current().Find(path));
        return Engine::Rect{
            .Min = Vector2(rect.ToWorld(Vector3(rect.Rect().Min, 0))),
            .Size = Vector2(rect.ToWorld(Vector3(rect.Rect().Max(), 0)) - rect.ToWorld(Vector3(rect.Rect().Min, 0)))};
    };
    const Engine::Rect view = rectOf("Collections Dialog/Dialog/CollectionsRecords/Container");
    const Engine::Rect card = rectOf("Collections Dialog/Dialog/CollectionsRecords/Container/Content/Collection #704");
    // Compares both axes, with 0.01 of slack for rounding: a card that starts 0.005 before the
    // view's edge still counts as whole, one that starts 0.02 before it does not.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(view.Min, card.Min + 0.01f)) &&
                glm::all(glm::greaterThanEqual(view.Max() + 0.01f, card.Max())))
        << "the card lies at " << card.Min.y << " to " << card.Max().y << ", the view " << view.Min.y << " to "
        << view.Max().y;
}

// Each lamp relit is told in words, by whoever gives the quest that it opens, in the player's language.
TEST_F(ContentDialogsTest, TheLampsLitAreCountedInWords) {
    for (const char* language : {"en", "ru"}) {
        ProfilesCollection::Instance().GetActiveProfile().SetLanguageCode(language);
        for (const int quest : {605, 610, 615, 617, 622, 626}) {
            // Puts the quest straight into Intro, so its opening monologue can be shown without
            // playing the story up to it.
            Quest(quest).SetState(QuestState::Intro);
            Open(ActivateQuestSignal{.QuestId = quest});
            const std::string texts = Run("texts");
            // The Russian word is cut to its stem so that any case ending matches. The last
            // condition keeps a bare "/ 7" counter out of the texts.
            EXPECT_THAT(texts,
                        AllOf(HasSubstr("Monologue Dialog/Dialog/Body/Message"),
                              HasSubstr(language == std::string_view("en") ? "lamps" : "фонар"), Not(HasSubstr("/ 7"))))
                << language << " " << quest;
            Open(HideAllDialogsSignal{});
        }
        // The last quest's scene goes on after its first line.
        RestartGame();
    }
}

} // namespace
} // namespace Vesperlock::Tests
