#pragma once

#include "Engine/Core/Math.h"
#include "General/Systems/System.h"

#include <string>

namespace Vesperlock::inline General::inline Signals::inline Locations {
struct LocationPlayingSignal;
}

namespace Vesperlock::Links::inline Systems::inline Tutorials {

/// The first play of a Links location: a two-sided arrow between two neighbouring tiles, which alone take touches,
/// and a message, until the player lifts one of them.
class LinksBasicsTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<LinksBasicsTutorialSystem>& schema);

    /// The cells whose tiles the arrow joins: column 1 of row 0, and column 0 of row 1.
    static constexpr Vector2Int AlphaCell{1, 0};
    static constexpr Vector2Int BetaCell{0, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocationPlaying(const LocationPlayingSignal& signal);
    Routine Instructions();

    int _locationId = 0;
    std::string _message00Term;
    std::string _titleTerm;
};

} // namespace Vesperlock::Links::inline Systems::inline Tutorials
