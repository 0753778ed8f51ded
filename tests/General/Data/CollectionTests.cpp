/*
 * Checks the hash set and the record collection. The set tests pin down the order of enumeration
 * as well as membership, also while the set changes during a loop. The collection tests follow
 * records from Spawn through Add to Delete and back out of the pool, and check what listeners hear
 * on the way.
 */
#include "Engine/Core/Random.h"
#include "General/Data/Collection.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {

namespace {

using testing::ElementsAre;

/// Applies steps such as "+a -a" and returns the enumeration.
std::string OrderAfter(std::string_view steps) {
    HashSet<char> set;
    // Each step takes three characters: sign, value and a space. The last step may lack its space,
    // because only the first two are read.
    for (size_t at = 0; at < steps.size(); at += 3) {
        steps[at] == '+' ? set.Add(steps[at + 1]) : set.Remove(steps[at + 1]);
    }
    return {set.begin(), set.end()};
}

TEST(HashSetTest, ANewValueTakesTheSlotVacatedLast) {
    EXPECT_EQ(OrderAfter("+a +b +a -z"), "ab");
    EXPECT_EQ(OrderAfter("+a +b +c -b +d"), "adc");
    // Slot 1 goes to d when b leaves. Then a frees slot 0 and c frees slot 2; e takes 2, the one
    // vacated last, and f takes 0, hence "fde".
    EXPECT_EQ(OrderAfter("+a +b +c -b +d -a -c +e +f"), "fde");
    // A set that has become empty starts again from the first slot. Reusing the slots vacated last
    // would have given "dc".
    EXPECT_EQ(OrderAfter("+a +b -a -b +c +d"), "cd");
    EXPECT_EQ(OrderAfter("+a +b +c -a +d +e +f +g +h +i +j +k"), "dbcefghijk");
}

TEST(HashSetTest, MembershipSurvivesGrowthAndChurn) {
    // The fixed seed repeats the same steps on each run. Results are compared with std::set at
    // every step, so a failure stops at the first one that differs.
    Engine::Random random(3);
    HashSet<int> set;
    std::set<int> expected;
    for (int step = 0; step < 20'000; ++step) {
        const int value = random.Range(-200, 200);
        if (random.Range(0, 2) == 0) {
            ASSERT_EQ(set.Add(value), expected.insert(value).second);
        } else {
            ASSERT_EQ(set.Remove(value), expected.erase(value) == 1);
        }
    }
    EXPECT_EQ(std::set(set.begin(), set.end()), expected);
    EXPECT_EQ(set.Count(), std::ssize(expected));
}

TEST(HashSetTest, MayBeChangedWhileItIsEnumerated) {
    HashSet<int> set;
    set.Add(0);
    std::vector<int> seen;
    // A range-based for loop fetches end() only once, so the iterator itself must cope with values
    // added on the way, with 2 vanishing before its turn and with the set being cleared at 3.
    for (const int value : set) {
        seen.push_back(value);
        for (int more = 1; value == 0 && more < 100; ++more) {
            set.Add(more);
        }
        set.Remove(2);
        if (value == 3) {
            set.Clear();
        }
    }
    EXPECT_THAT(seen, ElementsAre(0, 1, 3));
}

struct Card {
    virtual ~Card() = default;

    int Value = 0;
};

struct Joker final : Card {};

class Deck final : public Collection<Deck, Card> {};

class CollectionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cards = &NewObject().AddComponent<Deck>();
    }

    template <class T = Card>
    T* Deal(int value) {
        // The value is set before Add, so listeners to the addition already see it.
        T* card = Cards->Spawn<T>();
        card->Value = value;
        Cards->Add(card);
        return card;
    }

    Deck* Cards = nullptr;
};

TEST_F(CollectionTest, RemovalIsAnnouncedInTheOppositeOrderAndOnlyOnce) {
    std::string heard;
    Cards->OnAnyRecordAdded.Add(Cards, [&](Card*) { heard += "added "; });
    Cards->OnAnyRecordRemoved.Add(Cards, [&](Card*) { heard += "removed "; });
    Cards->OnRecordsCountChanged.Add(Cards, [&] { heard += std::to_string(Cards->RecordsCount()) + " "; });

    Card* card = Deal(1);
    Cards->Add(card);
    Cards->Delete(card);
    Cards->Delete(card);

    // Adding a record twice announces it twice, but the count stays 1. On removal the count is
    // heard first, and the second Delete is silent.
    EXPECT_EQ(heard, "added 1 added 1 0 removed ");
    EXPECT_EQ(Cards->Spawn(), card);
    // The card was pooled only once despite two deletions, so it cannot be handed out twice.
    EXPECT_NE(Cards->Spawn(), card);
}

TEST_F(CollectionTest, ARecordIsPooledUnderItsOwnTypeWithItsValues) {
    Joker* joker = Deal<Joker>(7);
    Card* kept = Deal(8);
    // Passing false keeps the record out of the pool. The plain Card spawned below is therefore a
    // new one with value 0, and not the Joker either.
    Cards->Delete(kept, false);
    Cards->DeleteAll();

    EXPECT_EQ(Cards->Spawn()->Value, 0);
    EXPECT_EQ(Cards->Spawn<Joker>(), joker);
    EXPECT_EQ(joker->Value, 7);
    EXPECT_EQ(kept->Value, 8);
}

TEST_F(CollectionTest, ACallbackMayDeleteEverythingDuringDeleteAll) {
    int removed = 0;
    Cards->OnAnyRecordRemoved.Add(Cards, [&](Card*) {
        ++removed;
        // The nested call runs while the outer one is still going through the records. Each record
        // must still be announced exactly once.
        Cards->DeleteAll();
    });
    for (int value = 0; value < 3; ++value) {
        Deal(value);
    }

    Cards->DeleteAll();

    EXPECT_EQ(removed, 3);
}

TEST_F(CollectionTest, AQueryReplacesWhatTheContainerHeld) {
    std::vector<Card*> found{Deal(1)};
    Card* six = Deal(6);
    Deal(2);
    Card* four = Deal(4);

    // Both conditions must hold: 6, 2 and 4 are even, and of these 6 and 4 exceed 2. Results keep
    // the order of adding, and the card already in the vector is dropped.
    Cards->GetElements(
        found, [](Card* card) { return card->Value % 2 == 0; }, [](Card* card) { return card->Value > 2; });

    EXPECT_THAT(found, ElementsAre(six, four));
}

} // namespace

} // namespace Vesperlock::Tests
