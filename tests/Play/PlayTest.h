#pragma once

#include "Playtest/Driver.h"
#include "Support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Vesperlock::Tests {

/// Lays content over the shipped content in which no tutorial starts, as for a player past them.
inline void SkipTutorials(const TemporaryFolder& content) {
    for (const char* file : {"first-launch", "town", "parlour", "library", "gem-mill"}) {
        content.Write(fmt::format("prefabs/tutorials/{}.yaml", file), "name: Tutorials\n");
    }
}

/// The whole game under the playtest driver, with a data folder of its own. It starts on first use, so a test can
/// first lay content over the shipped content, put a save in place or change the settings.
///
///     Run("idle\n tap SettingsButton\n idle");
///     EXPECT_THAT(Run("texts"), HasSubstr("Music"));
class PlayTest : public testing::Test {
protected:
    void TearDown() override {
        if (_game && !HasFailure()) {
            _game->Quit();
        }
    }

    Playtest::Driver& Game() {
        if (!_game && !WithTutorials) {
            SkipTutorials(Content);
        }
        return _game ? *_game : _game.emplace(Settings);
    }
    /// Returns what the commands print. One that fails ends the test with its reason.
    std::string Run(std::string_view script) { return Game().Run(script); }

    /// The tutorial steps that analytics logged, in order.
    std::vector<std::string> LoggedTutorialSteps() const {
        std::vector<std::string> steps;
        std::istringstream log(Data.Read("analytics.log"));
        for (std::string line; std::getline(log, line);) {
            if (const auto start = line.find("tutorial_"); start != std::string::npos) {
                steps.push_back(line.substr(start));
            }
        }
        return steps;
    }

    /// Off, the game is played as by a player past the tutorials: none of them starts.
    bool WithTutorials = false;
    TemporaryFolder Content;
    TemporaryFolder Data;
    Playtest::Options Settings{.DataFolder = Data.Path(), .ContentFolder = Content.Path(), .Time = 1'800'000'000};

private:
    std::optional<Playtest::Driver> _game;
};

} // namespace Vesperlock::Tests
