#include "Engine/Render/GraphicsContext.h"
#include "Playtest/Driver.h"
#include "Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>

#include <unistd.h>

namespace Vesperlock::Bench {
namespace {

constexpr int Switches = 200;
/// After these the textures, pools and caches that play needs have been made.
constexpr int WarmUp = 10;

double ResidentMegabytes() {
    size_t pages = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The game drawn at 1080x1920 while it goes back and forth between the map and a room.
void LocationSwitches(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const Tests::TemporaryFolder data;
        Playtest::Driver game(Playtest::Options{.DataFolder = data.Path(), .Time = 1'800'000'000});
        const auto switchOnce = [&] {
            game.Run("enter Parlour\n enter Map");
            game.Graphics().DrawOffscreen();
        };
        game.Run("idle");
        for (int switched = 0; switched < WarmUp; ++switched) {
            switchOnce();
        }
        const double warm = ResidentMegabytes();
        for (int switched = WarmUp; switched < Switches; ++switched) {
            switchOnce();
        }
        state.counters["rss_mb"] = ResidentMegabytes();
        state.counters["growth_mb"] = ResidentMegabytes() - warm;
    }
}

BENCHMARK(LocationSwitches)->Name("Memory/LocationSwitches")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Vesperlock::Bench
