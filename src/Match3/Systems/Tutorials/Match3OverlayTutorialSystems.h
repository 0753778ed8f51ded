#pragma once

#include "Engine/Core/Math.h"
#include "General/Systems/System.h"

#include <string>

namespace Vesperlock::Match3::inline Systems::inline Tutorials {

/// The second play of a gem board: the same two cells are shown twice in the shade, first to make a striped gem and
/// then to set it off, and a last bubble waits for a tap.
class bMatch3CombinationsBasicsTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<bMatch3CombinationsBasicsTutorialSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocationPlaying();
    Routine Instructions();

    int _locationId = 0;
    Vector2Int _firstCellGridPosition;
    Vector2Int _secondCellGridPosition;
    std::string _message00Term;
    std::string _message01Term;
    std::string _message02Term;
};

/// One swap shown in the shade, on every play of a gem board at a given progress.
class Match3MinimalTutorialSystem final : public System {
public:
    static void Describe(Engine::Schema<Match3MinimalTutorialSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocationPlaying();
    Routine Instructions();

    int _locationId = 0;
    Vector2Int _firstCellGridPosition;
    Vector2Int _secondCellGridPosition;
    std::string _message00Term;
    Vector2 _messagePosition;
    int _requiredProgress = 0;
};

} // namespace Vesperlock::Match3::inline Systems::inline Tutorials
