#pragma once

#include "General/Data/HashSet.h"
#include "General/Systems/System.h"

namespace Vesperlock::Match3::inline Data::inline Modifications {
class Match3MegaModification;
}

namespace Vesperlock::Match3::inline Data {
class Match3ObjectData;
}

namespace Vesperlock::Match3::inline Systems {

/// Exchanges two selected neighbours. A plain swap that makes no match goes back and counts as a mistake; swaps of
/// specials set them off as soon as both objects have stopped.
class Match3SwapSystem final : public System {
public:
    static void Describe(Engine::Schema<Match3SwapSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnyObjectSelectedStateChanged(Match3ObjectData* record);
    void OnCombinationFound() { _combinationFound = true; }
    Routine Execute();
    Routine SetOff(Match3ObjectData* alpha, Match3ObjectData* beta);

    int _swapErrorAudioRecordId = 0;
    const Match3MegaModification* _megaModification = nullptr;
    HashSet<Match3ObjectData*> _selectedObjects;
    std::vector<Match3ObjectData*> _selectedObjectsList;
    /// A search pass has reported a match since the latest swap began. Every running swap shares it.
    bool _combinationFound = false;
};

} // namespace Vesperlock::Match3::inline Systems
