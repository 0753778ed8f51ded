#include "Allocations.h"
#include "Engine/Render/GraphicsContext.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/LocationData.h"
#include "Playtest/Driver.h"
#include "Playtest/GameWatch.h"
#include "Playtest/Hand.h"
#include "Playtest/Players/GemMillSight.h"
#include "Playtest/Targets.h"
#include "Support/PastTutorials.h"
#include "Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string_view>

namespace Vesperlock::Bench {
namespace {

constexpr int Library = 903;
constexpr int MysteryDarkness = 963;
/// Frames of a step's measure: 50 s of game time, well before a timed location runs out and asks for more.
constexpr int StepFrames = 3000;
/// About as long as a swap's breaks and falls take.
constexpr int CascadeFrames = 60;

std::string CellName(Vector2Int cell) {
    return fmt::format("Cell/Row:{:02}/Column:{:02}", cell.y, cell.x);
}

/// The real game at 1080x1920, brought to one of its screens by the playtest's commands.
class Screen {
public:
    /// With the tutorials of the file `keep` still to come, when it names one.
    explicit Screen(const std::function<void(Playtest::Driver&)>& bring, std::string_view keep = {}) {
        Tests::SkipTutorials(_content, keep);
        _game.emplace(
            Playtest::Options{.DataFolder = _data.Path(), .ContentFolder = _content.Path(), .Time = 1'800'000'000});
        _game->Run("idle");
        bring(*_game);
        _game->Graphics().DrawOffscreen();
    }

    Playtest::Driver& Game() { return *_game; }

private:
    Tests::TemporaryFolder _content;
    Tests::TemporaryFolder _data;
    std::optional<Playtest::Driver> _game;
};

void OnTheMap(Playtest::Driver& /*game*/) {}

void InTheLocationDialog(Playtest::Driver& game) {
    game.Run("tap Map.Building#801\n idle");
}

void InTheParlour(Playtest::Driver& game) {
    game.Run("enter Parlour");
}

void AtTheLinks(Playtest::Driver& game) {
    game.Run("enter Observatory");
}

/// Once its tutorial has pointed at the two tiles and waits for one to be lifted.
void AtTheLinksTutorial(Playtest::Driver& game) {
    game.Run("enter Observatory\n wait 3");
}

void InTheFight(Playtest::Driver& game) {
    game.Run("enter GloomMoth");
}

void InTheDark(Playtest::Driver& game) {
    LocationsCollection::Instance().GetLocationById(Library).SetAnomaly(MysteryDarkness);
    game.Run("enter Library");
}

/// A step and its drawing, until GL has finished.
void Frame(benchmark::State& state, void (*bring)(Playtest::Driver&)) {
    Screen screen(bring);
    Engine::GraphicsContext& graphics = screen.Game().Graphics();
    for ([[maybe_unused]] const auto iteration : state) {
        screen.Game().Step();
        graphics.DrawOffscreen();
    }
    state.counters["draws"] = graphics.Statistics().DrawCalls;
}

void AtTheGemMill(Playtest::Driver& game) {
    game.Run("enter GemMill");
}

/// Frames of the gem mill while gems break and fall: a swap is made, out of the measure, whenever the board has
/// stood still for a moment.
void Cascade(benchmark::State& state) {
    Screen screen(AtTheGemMill);
    Playtest::Driver& game = screen.Game();
    Engine::GraphicsContext& graphics = game.Graphics();
    int still = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        if (++still > CascadeFrames) {
            state.PauseTiming();
            if (const auto move = Playtest::GemMillSight::ChooseMove(game.Random())) {
                Playtest::Hand(game).Drag(Playtest::Targets::TouchPoint(CellName(move->From)),
                                          Playtest::Targets::Place(CellName(move->To)));
            }
            still = 0;
            state.ResumeTiming();
        }
        game.Step();
        graphics.DrawOffscreen();
    }
    state.counters["draws"] = graphics.Statistics().DrawCalls;
}

BENCHMARK(Cascade)->Name("Frame/Match3")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The step alone, on the screen as it was brought up.
void Step(benchmark::State& state, void (*bring)(Playtest::Driver&), std::string_view keepTutorials = {}) {
    Screen screen(bring, keepTutorials);
    screen.Game().Step();
    const AllocationCounter allocations(state);
    for ([[maybe_unused]] const auto iteration : state) {
        screen.Game().Step();
    }
}

/// From a new application until the game has loaded its records and lasting scenes and shows the map.
void Start(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const Tests::TemporaryFolder data;
        Playtest::Driver game(Playtest::Options{.DataFolder = data.Path(), .Time = 1'800'000'000});
        game.WaitUntil([&] { return !game.Watch().IsLoading(); }, "the game to load");
        state.PauseTiming();
        game.Quit();
        state.ResumeTiming();
    }
}

BENCHMARK(Start)->Name("Start/Loaded")->Unit(benchmark::kMillisecond)->UseRealTime();

#define STEP(name, ...)                                                                                                \
    BENCHMARK_CAPTURE(Step, name, __VA_ARGS__)                                                                         \
        ->Name("Step/" #name)                                                                                          \
        ->Iterations(StepFrames)                                                                                       \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseRealTime()

#define SCREEN(name, bring)                                                                                            \
    BENCHMARK_CAPTURE(Frame, name, bring)->Name("Frame/" #name)->Unit(benchmark::kMillisecond)->UseRealTime();         \
    STEP(name, bring)

SCREEN(Map, OnTheMap);
SCREEN(Dialog, InTheLocationDialog);
SCREEN(Room, InTheParlour);
SCREEN(Darkness, InTheDark);
SCREEN(Links, AtTheLinks);
SCREEN(Fight, InTheFight);
// The gem mill's frames are measured while gems fall, above; its step as for the other screens.
STEP(Match3, AtTheGemMill);
// The observatory on its first play, with its tutorial under way.
STEP(LinksTutorial, AtTheLinksTutorial, "observatory");

} // namespace
} // namespace Vesperlock::Bench
