#pragma once

#include "General/Data/HashSet.h"
#include "General/Systems/System.h"
#include "Match3/Data/Match3Combination.h"

namespace Vesperlock::Match3::inline Data {
class Match3ObjectData;
}

namespace Vesperlock::Match3::inline Systems {

/// Waits for objects to come to rest, breaks or absorbs the members of every match around them and makes specials;
/// when nothing matches and the board is at rest, looks whether any move is possible.
class Match3SearchGemsCombinationSystem final : public System {
public:
    static void Describe(Engine::Schema<Match3SearchGemsCombinationSystem>& schema);

    const std::vector<Match3Combination>& SearchCombinations() const { return _searchCombinations; }
    const std::vector<Match3Combination>& PossibleCombinations() const { return _possibleCombinations; }

    /// Whether the pattern fits around the anchor; with `combine`, also makes the match.
    bool CheckCombination(const Match3Combination& pattern, Match3ObjectData* anchor, bool combine);
    /// One pass over the objects that came to rest since the last.
    void Execute();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnAnyObjectDirtyStateChanged(Match3ObjectData* record);
    void Combine(const Match3Combination& pattern, Match3ObjectData* anchor);
    /// Nothing moves, lands or holds the game.
    static bool IsBoardStill();
    void TestForPossibleMove();
    bool HasPossibleMove();
    /// Of the near-match just tested: one of its gems can be moved into the target and complete the line there.
    bool CanMoveIn(Vector2Int target) const;

    int _combineAudioRecordId = 0;
    std::vector<Match3Combination> _searchCombinations;
    std::vector<Match3Combination> _possibleCombinations;
    std::vector<Match3ObjectData*> _combinationObjects;
    HashSet<Match3ObjectData*> _objects;
    HashSet<Match3ObjectData*> _affectedObjects;
    bool _isExecutionRequired = false;
    /// A pass found nothing while something was busy: the possible-move test is due once the board is still.
    bool _isMoveTestDeferred = false;
};

} // namespace Vesperlock::Match3::inline Systems
