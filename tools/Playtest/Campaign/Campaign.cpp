#include "Playtest/Campaign/Campaign.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "General/Data/BuildingData.h"
#include "General/Data/Collections/BuildingsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/QuestsCollection.h"
#include "General/Data/LocationData.h"
#include "General/Data/QuestData.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"
#include "Playtest/Campaign/Answers.h"
#include "Playtest/Campaign/Errands.h"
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

constexpr std::array ErrandNames{"open quest", "play", "repair", "combine", "buy", "await energy"};

class Campaign {
public:
    Campaign(Driver& game, const QuestData* goal) : _game(game), _goal(goal), _start(game.Now()) {}

    CampaignReport Run();

private:
    bool IsOver() const;
    void Turn();
    void Start(const Errand& errand);

    Driver& _game;
    const QuestData* _goal;
    Engine::UnixTime _start;
    std::optional<Errand> _errand;
    CampaignReport _report;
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
        Turn();
    }
    _report.Seconds = _game.Now() - _start;
    return _report;
}

void Campaign::Turn() {
    _game.Idle();
    if (AnswerDialog(_game, _errand, _report)) {
        return;
    }
    if (const Player* player = RunningPlayer()) {
        player->Play(_game);
        _game.WaitUntil([&] { return DialogPresenter::HasAnyDialogOpened() || !player->IsRunning(); },
                        "the location's result");
        return;
    }
    _errand = NextErrand();
    if (!_errand) {
        throw Engine::Error("found nothing to do toward the end of the story");
    }
    Engine::Log::Info("Campaign, {:.0f} s in: {} {} for {}", _game.Now() - _start,
                      ErrandNames.at(static_cast<size_t>(_errand->What)), _errand->Id, _errand->Purpose);
    Start(*_errand);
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
    }
}

} // namespace

CampaignReport PlayCampaign(Driver& game, const QuestData* goal) {
    return Campaign(game, goal).Run();
}

} // namespace Vesperlock::Playtest
