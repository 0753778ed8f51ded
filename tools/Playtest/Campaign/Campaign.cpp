#include "Playtest/Campaign/Campaign.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "General/Data/BuildingData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/MonstersCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/LocationData.h"
#include "General/Data/MonsterData.h"
#include "General/Data/QuestData.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"
#include "General/Presenters/UI/Dialogs/FailDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/TimeoutDialogPresenter.h"
#include "Playtest/Campaign/Answers.h"
#include "Playtest/Campaign/Errands.h"
#include "Playtest/Campaign/Guidance.h"
#include "Playtest/Campaign/Moves.h"
#include "Playtest/Driver.h"
#include "Playtest/Players/Players.h"
#include "Playtest/Records.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Vesperlock::Playtest {
namespace {

/// Far more than the story takes, so that a game that goes round in circles ends.
constexpr int MostTurns = 20000;
/// Far more visits than any quest needs between two of its steps.
constexpr int MostVisitsWithoutNews = 40;
/// Longer than any monster stays away after a defeat, in seconds.
constexpr float MonsterPatience = 600;

constexpr std::array ErrandNames{"open quest", "play",         "repair", "combine",
                                 "buy",        "await energy", "eat",    "await monster"};

/// The time-out or the fail dialog is up.
bool IsLost() {
    const auto shown = [](const DialogPresenter* dialog) { return dialog->Visible(); };
    return std::ranges::any_of(Engine::World::Current().FindComponents<TimeoutDialogPresenter>(), shown) ||
           std::ranges::any_of(Engine::World::Current().FindComponents<FailDialogPresenter>(), shown);
}

bool HasRunOutOfTime() {
    const LocationData* location = LocationsCollection::Instance().ActiveLocation();
    return location != nullptr && location->TimeLimited() && location->Timer() <= 0;
}

class Campaign {
public:
    Campaign(Driver& game, const QuestData* goal, bool asPerson)
        : _game(game), _goal(goal), _asPerson(asPerson), _start(game.Now()) {}

    CampaignReport Run();

private:
    bool IsOver() const;
    void Turn();
    void CountEntry();
    void Start(const Errand& errand);
    void Play(const Player& player);

    Driver& _game;
    const QuestData* _goal;
    bool _asPerson;
    Engine::UnixTime _start;
    std::optional<Errand> _errand;
    CampaignReport _report;
    std::string _lastPurpose;
    int _progress = -1;
    int _visitsAtProgress = 0;
    bool _inLocation = false;
};

bool Campaign::IsOver() const {
    if (_goal != nullptr) {
        return _goal->State() == QuestState::Closed;
    }
    const auto quests = AllRecords<QuestData>(QuestsCollection::Instance());
    return std::ranges::all_of(quests, [](const QuestData* quest) { return quest->State() == QuestState::Closed; });
}

CampaignReport Campaign::Run() {
    _game.Idle();
    for (int turn = 0; !IsOver(); ++turn) {
        if (turn == MostTurns) {
            throw Engine::Error("the story is not over after {} turns", MostTurns);
        }
        const double before = _game.Now() - _start;
        const int waits = _report.EnergyWaits;
        Turn();
        if (waits == 0 && _report.EnergyWaits > 0) {
            _report.FirstEnergyWait = before;
        }
    }
    _report.Seconds = _game.Now() - _start;
    return _report;
}

/// Grows with every step of every quest.
int StoryProgress() {
    int progress = 0;
    for (const QuestData* quest : AllRecords<QuestData>(QuestsCollection::Instance())) {
        progress += static_cast<int>(quest->State());
    }
    return progress;
}

// A visit is counted where its play begins, whoever took the player in: the campaign through the location's dialog, or
// the game itself, as the first launch does with the parlour.
void Campaign::CountEntry() {
    const bool inLocation = RunningPlayer() != nullptr;
    if (inLocation && !_inLocation) {
        ++_report.Visits;
        ++_report.Locations[LocationsCollection::Instance().RequireActiveLocation().AssetName()].Attempts;
    }
    _inLocation = inLocation;
}

void Campaign::Turn() {
    _game.Idle();
    CountEntry();
    if (const int progress = StoryProgress(); progress != _progress) {
        _progress = progress;
        _visitsAtProgress = _report.Visits;
    } else if (_report.Visits - _visitsAtProgress > MostVisitsWithoutNews) {
        throw Engine::Error("no quest has moved on in {} visits, the last for {}", MostVisitsWithoutNews, _lastPurpose);
    }
    // A tutorial's message comes before the dialog under it, and its arrows after; a hole in its shade comes first,
    // and on the gem board, where two holes ask for a swipe, the gems' guidance before that.
    const bool onTheGems = GemMillPlayer.IsRunning() && FollowGemGuidance(_game);
    if (onTheGems || FollowMessage(_game) || FollowMaskHole(_game) || AnswerDialog(_game, _errand, _report) ||
        FollowArrow(_game) || FollowCardArrow(_game)) {
        return;
    }
    if (const Player* player = RunningPlayer()) {
        Play(*player);
        _game.WaitUntil(
            [&] { return DialogPresenter::HasAnyDialogOpened() || !player->IsRunning() || IsTutorialGuiding(); },
            "the location's result");
        return;
    }
    _errand = NextErrand();
    if (!_errand) {
        throw Engine::Error("found nothing to do toward the end of the story");
    }
    Engine::Log::Info("Campaign, {:.0f} s in: {} {} for {}", _game.Now() - _start,
                      ErrandNames.at(static_cast<size_t>(_errand->What)), _errand->Id, _errand->Purpose);
    _lastPurpose = _errand->Purpose;
    try {
        Start(*_errand);
    } catch (const Engine::Error&) {
        // The game may open a dialog of its own on the way, a quest's news for one, or a tutorial may begin to guide,
        // which the next turn answers.
        _game.Idle();
        if (!DialogPresenter::HasAnyDialogOpened() && !IsTutorialGuiding()) {
            throw;
        }
    }
}

// A location can be lost, as a player may lose it: the time-out and the fail dialog then lead home, and the errand is
// taken up again.
void Campaign::Play(const Player& player) {
    try {
        const std::string outcome = (_asPerson ? player.PlayAsPerson : player.Play)(_game);
        Engine::Log::Info("Campaign, {:.0f} s in: {}", _game.Now() - _start, outcome);
    } catch (const Engine::Error& error) {
        _game.Idle();
        if (HasRunOutOfTime()) {
            // The time-out waits for the board to come to rest and the lock to be free, and for any dialog in front
            // to be answered, which the turns that follow do; the location is then played on into its time-out.
            _game.WaitUntil([] { return IsLost() || DialogPresenter::HasAnyDialogOpened(); },
                            "the time-out to be told");
            if (!IsLost()) {
                return;
            }
        }
        if (!IsLost()) {
            throw;
        }
        Engine::Log::Info("Campaign, {:.0f} s in: lost a location: {}", _game.Now() - _start, error.what());
        ++_report.Losses;
    }
}

void Campaign::Start(const Errand& errand) {
    switch (errand.What) {
    case Errand::Kind::OpenQuest:
        TapQuest(_game, QuestsCollection::Instance().Require(errand.Id));
        break;
    case Errand::Kind::Play:
        TapWayInto(_game, LocationsCollection::Instance().GetLocationById(errand.Id));
        break;
    case Errand::Kind::Repair:
        TapTarget(_game, fmt::format("Map.Building#{}", errand.Id));
        break;
    case Errand::Kind::Combine:
        TapTarget(_game, "UI.Buttons.Collections");
        break;
    case Errand::Kind::Buy:
        TapTarget(_game, "UI.Buttons.Store");
        break;
    case Errand::Kind::AwaitEnergy:
        AwaitEnergy(_game, errand.Id, _report);
        break;
    case Errand::Kind::Eat:
        TapTarget(_game, "InventoryButton");
        break;
    case Errand::Kind::AwaitMonster: {
        const MonsterData& monster = MonstersCollection::Instance().Require(errand.Id);
        _game.WaitUntil([&] { return monster.IsAlive(); }, monster.AssetName() + " to come back", MonsterPatience);
        break;
    }
    }
}

} // namespace

CampaignReport PlayCampaign(Driver& game, const QuestData* goal, bool asPerson) {
    return Campaign(game, goal, asPerson).Run();
}

} // namespace Vesperlock::Playtest
