/*
 * Checks in what order a signal reaches its listeners, and what happens when listeners are added,
 * removed or destroyed, or throw, while it is being sent. Each listener writes its letter and the
 * signal's number to one shared log, so an expected string such as "A1 B1 C1 " shows who was
 * called, when and by which send. A listener can also carry a one-time action that changes the
 * subscriptions in the middle of a dispatch.
 */
#include "General/Signals/SignalsManager.h"

#include "Engine/Core/Error.h"
#include "General/Signals/GameSignals.h"
#include "Support/EngineTest.h"

namespace Vesperlock::Tests {
namespace {

struct Listener : Engine::Object {
    Listener(std::string& log, char name) : Log(log), Name(name) {}

    void Subscribe() { SignalsManager::Instance().AddListener<&Listener::OnQuest>(this); }
    void Unsubscribe() { SignalsManager::Instance().RemoveListener<&Listener::OnQuest>(this); }

    void OnQuest(QuestStateChangedSignal signal) {
        // The increment touches this listener's own copy. If listeners shared one signal, the log
        // would read "A1 B2 C3 " and not "A1 B1 C1 ".
        Log += fmt::format("{}{} ", Name, signal.QuestId++);
        // The action is cleared before it runs, so a nested Send that reaches this listener again
        // does not start it again without end.
        if (const auto once = std::exchange(Once, nullptr)) {
            once();
        }
    }

    std::string& Log;
    char Name;
    std::function<void()> Once;
};

class SignalsManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NewObject().AddComponent<SignalsManager>();
        // The manager must exist before anyone subscribes. The order A, B, C is the order in every
        // expected log, and D stays out until a test adds it.
        A.Subscribe();
        B.Subscribe();
        C.Subscribe();
    }

    static void Send(int id) { SignalsManager::Instance().Send(QuestStateChangedSignal{.QuestId = id}); }

    std::string Heard(int id) {
        Log.clear();
        Send(id);
        return Log;
    }

    // Declared before the listeners, which hold a reference to it, so it outlives them.
    std::string Log;
    Listener A{Log, 'A'};
    Listener B{Log, 'B'};
    Listener C{Log, 'C'};
    Listener D{Log, 'D'};
};

TEST_F(SignalsManagerTest, EachSubscriptionIsCalledInOrderAndRemovedEarliestFirst) {
    A.Subscribe();
    EXPECT_EQ(Heard(1), "A1 B1 C1 A1 ");
    // A holds the first and the last place; removing the earliest leaves only the last. D was
    // never subscribed, and removing it changes nothing.
    A.Unsubscribe();
    D.Unsubscribe();
    EXPECT_EQ(Heard(1), "B1 C1 A1 ");
}

TEST_F(SignalsManagerTest, ADispatchSkipsTheRemovedAndIgnoresTheAdded) {
    A.Once = [&] {
        A.Unsubscribe();
        C.Unsubscribe();
        D.Subscribe();
    };
    // C is removed before its turn and is skipped, while D, added during the dispatch, first hears
    // the second signal.
    EXPECT_EQ(Heard(1), "A1 B1 ");
    EXPECT_EQ(Heard(2), "B2 D2 ");
}

TEST_F(SignalsManagerTest, AListenerAddedAgainKeepsItsPlaceInTheRunningDispatch) {
    A.Once = [&] {
        B.Unsubscribe();
        B.Subscribe();
    };
    EXPECT_EQ(Heard(1), "A1 B1 C1 ");
    EXPECT_EQ(Heard(2), "A2 C2 B2 ");
}

TEST_F(SignalsManagerTest, ANestedSendHasASnapshotOfItsOwn) {
    B.Once = [&] {
        D.Subscribe();
        Send(2);
    };
    // The inner send includes D, which was added just before it. The outer one then goes on to C
    // and ends without D.
    EXPECT_EQ(Heard(1), "A1 B1 A2 B2 C2 D2 C1 ");
}

TEST_F(SignalsManagerTest, AnErrorReachesTheSenderAndLeavesTheBusWhole) {
    B.Once = [] { throw Engine::Error("broken"); };
    EXPECT_THROW(Send(1), Engine::Error);
    // The error stops the dispatch at B, so C never hears signal 1. B's action is already used up,
    // and the next send runs through.
    EXPECT_EQ(Log, "A1 B1 ");
    D.Subscribe();
    EXPECT_EQ(Heard(2), "A2 B2 C2 D2 ");
}

TEST_F(SignalsManagerTest, AListenerEndsWithItsOwnerEvenInTheMiddleOfADispatch) {
    auto doomed = std::make_unique<Listener>(Log, 'X');
    doomed->Subscribe();
    auto owner = std::make_unique<Engine::Object>();
    // Forty characters exceed the usual small-string buffer, so `text` has heap memory of its own.
    // Reading it after its owner is gone and after a nested send shows that the callable lives
    // until its call returns.
    SignalsManager::Instance().AddListener<QuestStateChangedSignal>(owner.get(),
                                                                    [&, text = std::string(40, '!')](auto) {
                                                                        owner.reset();
                                                                        Send(2);
                                                                        Log += text.back();
                                                                    });
    B.Once = [&] { doomed.reset(); };
    // X dies during B's turn and never writes. The owner's listener is already gone from its own
    // nested send, which reaches only A, B and C.
    EXPECT_EQ(Heard(1), "A1 B1 C1 A2 B2 C2 !");
    EXPECT_EQ(Heard(3), "A3 B3 C3 ");
}

TEST_F(SignalsManagerTest, TheAllowListDropsOtherSignals) {
    // The first registration turns the filter on for every other type, later ones widen it, and
    // the cleanup lets everything through again.
    SignalsManager::Instance().RegisterAllowedSignal<GameLoadedSignal>();
    EXPECT_EQ(Heard(1), "");
    SignalsManager::Instance().RegisterAllowedSignal<QuestStateChangedSignal>();
    EXPECT_EQ(Heard(2), "A2 B2 C2 ");
    SignalsManager::Instance().CleanupAllowedSignals();
    EXPECT_EQ(Heard(3), "A3 B3 C3 ");
}

TEST_F(SignalsManagerTest, TheLastToWakeIsTheInstanceAndANewRunHasNone) {
    const auto& second = NewObject().AddComponent<SignalsManager>();
    EXPECT_EQ(&SignalsManager::Instance(), &second);
    Restart();
    EXPECT_THROW(SignalsManager::Instance(), Engine::Error);
}

} // namespace
} // namespace Vesperlock::Tests
