#pragma once

#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/SessionHold.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "Support/EngineTest.h"

#include <optional>
#include <utility>

namespace Vesperlock::Tests {

/// The signals of one type that are sent while it lives.
template <Signal T>
class SignalLog final : public Engine::Object {
public:
    SignalLog() {
        SignalsManager::Instance().AddListener<T>(this, [this](const T& signal) { All.push_back(signal); });
    }

    int Count() const { return static_cast<int>(All.size()); }

    std::vector<T> All;
};

/// A quest dialog that the instruction queue lines up behind a free screen, as quest rules do, and that holds the
/// screen from its signal until it is closed, as a dialog's view does.
class QueuedQuestDialog final : public Engine::Object {
public:
    QueuedQuestDialog();

    int Shown() const { return _shown; }
    void Close() { _open.reset(); }

private:
    std::optional<SessionHold> _open;
    int _shown = 0;
};

/// Stands for the view that reports its location ready.
class ReadyLocation final : public Engine::Component {
    void OnFirstFrame() override { SignalsManager::Instance().Send(LocationReadySignal{}); }
};

/// The rules without views, over the small game in tests/General/Content, or over the shipped game where a test says
/// so. Before `Start`, a test adds records with `Content.Write("records/...")` or replaces a file of that folder; after
/// it, it adds systems with `LoadScene`.
class RulesTest : public EngineTest {
protected:
    enum ItemId { Coins = 1, Gems, Energy, Experience };
    enum LocationId { Map = 1, Room };

    void Configure(Engine::Environment& environment) override;
    void AddTypes() override;

    /// Loads the start-up scene, so that everything has woken and no record is loaded yet.
    static void Wake();
    /// Runs frames until the game has loaded. False when it does not.
    bool Load();
    void Start();
    /// Starts the game again over the same save.
    void Relaunch();
    /// Changes the location and runs frames until it is being played.
    void Enter(int locationId);

    template <class TItem = ItemData>
    static TItem& Item(int id) {
        return ItemsCollection::Instance().Require<TItem>(id);
    }

    template <Signal T>
    static void Send(T signal) {
        SignalsManager::Instance().Send(std::move(signal));
    }

    /// Frees the screen behind which the queue has lined up `questDialog`, and counts what `shown` logs while that
    /// dialog is open and once it has closed.
    template <Signal T>
    std::pair<int, int> ShownWhileAndAfter(SessionHold& screen, QueuedQuestDialog& questDialog,
                                           const SignalLog<T>& shown) {
        screen.Release();
        Step(5);
        EXPECT_EQ(questDialog.Shown(), 1);
        const int whileOpen = shown.Count();
        questDialog.Close();
        Step(2);
        return {whileOpen, shown.Count()};
    }

    std::string DeviceLanguage = "en";
};

} // namespace Vesperlock::Tests
