#pragma once

#include "General/Systems/System.h"

#include <string>
#include <string_view>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
class TutorialGuidance;
}

namespace Vesperlock::Match3::inline Systems::inline Tutorials {

/// The first plays of a gem board, until it is won: an actor explains, and three swaps are shown one after another,
/// each with an arrow between its two cells, which alone take touches meanwhile.
class Match3BasicsTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<Match3BasicsTutorialSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocationPlaying();
    Routine Instructions();
    Routine Speak(const std::string& term);
    /// Opens the two cells, puts the arrow between them, waits for a swap and reports the step.
    Routine GuideSwap(std::string_view firstCell, std::string_view secondCell, std::string_view arrowName,
                      std::string step, int index);

    int _locationId = 0;
    int _actorId = 0;
    std::string _message00Term;
    std::string _message01Term;
    std::string _message02Term;
    std::string _message03Term;
};

} // namespace Vesperlock::Match3::inline Systems::inline Tutorials
