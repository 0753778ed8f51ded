#include "Engine/Core/Error.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"
#include "Match3/Data/Match3SessionData.h"
#include "Playtest/Driver.h"
#include "Playtest/Hand.h"
#include "Playtest/Players/GemMillSight.h"
#include "Playtest/Players/Person.h"
#include "Playtest/Players/Players.h"
#include "Playtest/Targets.h"

#include <fmt/format.h>

#include <functional>

namespace Vesperlock::Playtest {
namespace {

using Match3::Match3ObjectsCollection;
using Match3::Match3RequirementData;
using Match3::Match3RequirementsCollection;

/// How long a player looks at the board before a swipe, in seconds.
constexpr float LeastThought = 1.0F;
constexpr float MostThought = 2.2F;
/// Frames in a row in which nothing moves before the board counts as settled.
constexpr int QuietFrames = 6;

bool IsRunning() {
    return Match3ObjectsCollection::HasInstance() && Match3RequirementsCollection::HasInstance();
}

bool HasOpenGoals() {
    std::vector<Match3RequirementData*> goals;
    Match3RequirementsCollection::Instance().GetRequirements(goals);
    return std::ranges::any_of(goals, [](const Match3RequirementData* goal) { return goal->Count() > 0; });
}

bool IsBoardAtRest() {
    return !Match3ObjectsCollection::Instance().HasUnstableObjects() && !GameSessionData::Current().Locked() &&
           !GameSessionData::Current().Paused();
}

/// While the clock runs, a dialog or a tutorial's guidance takes the player's attention from the board.
bool IsTurnedAway(const LocationData& location) {
    return location.Timer() > 0 && (DialogPresenter::HasAnyDialogOpened() || IsTutorialGuiding());
}

/// Until nothing has moved for a few frames, as a player lets a cascade run out.
void LetSettle(Driver& game, const LocationData& location) {
    int quiet = 0;
    game.WaitUntil(
        [&quiet, &location] {
            quiet = IsBoardAtRest() ? quiet + 1 : 0;
            return quiet >= QuietFrames || !HasOpenGoals() || location.Timer() <= 0 || IsTurnedAway(location);
        },
        "the gem board to come to rest");
}

std::string CellName(Vector2Int cell) {
    return fmt::format("Cell/Row:{:02}/Column:{:02}", cell.y, cell.x);
}

/// How a player thinks before each swipe, and which swap they make.
struct Style {
    float LeastThought;
    float MostThought;
    std::function<std::optional<GemMillSight::Move>(Engine::Random&)> Choose;
};

std::string PlayIn(Driver& game, const Style& style) {
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    const int level = location.Progress();
    int swipes = 0;
    while (HasOpenGoals()) {
        LetSettle(game, location);
        if (!HasOpenGoals()) {
            break;
        }
        if (location.Timer() <= 0) {
            throw Engine::Error("ran out of time on level {} after {} swipes, with goals left: {}", level, swipes,
                                GemMillSight::DescribeGoals());
        }
        game.Wait(game.Random().Range(style.LeastThought, style.MostThought));
        LetSettle(game, location);
        if (IsTurnedAway(location)) {
            return fmt::format("left level {} of {} to what the game shows, after {} swipes", level,
                               location.AssetName(), swipes);
        }
        if (location.Timer() <= 0) {
            continue;
        }
        const std::optional<GemMillSight::Move> move = style.Choose(game.Random());
        if (!move) {
            // The board shuffles itself when no move is left.
            game.Wait(1);
            continue;
        }
        Hand(game).Drag(Targets::TouchPoint(CellName(move->From)), Targets::Place(CellName(move->To)));
        ++swipes;
    }
    const float left = location.Timer();
    // The finale sets off what it hands out, and the win raises the location's progress.
    game.WaitUntil([&location, level] { return location.Progress() > level; }, "the finale to win the level");
    game.Idle();
    return fmt::format("won level {} of {} in {} swipes, {:.0f} s left", level, location.AssetName(), swipes, left);
}

std::string Play(Driver& game) {
    return PlayIn(game, {.LeastThought = LeastThought, .MostThought = MostThought, .Choose = GemMillSight::ChooseMove});
}

std::string PlayAsPerson(Driver& game) {
    return PlayIn(game, {.LeastThought = Person::LeastMillThought,
                         .MostThought = Person::MostMillThought,
                         .Choose = [](Engine::Random& random) {
                             return GemMillSight::ChooseSeenMove(random, Person::GoalMoveChance);
                         }});
}

} // namespace

const Player GemMillPlayer{.IsRunning = IsRunning, .Play = Play, .PlayAsPerson = PlayAsPerson};

} // namespace Vesperlock::Playtest
