#pragma once

#include "General/Data/HashSet.h"
#include "General/Systems/System.h"

namespace Vesperlock::Match3::inline Data {
class Match3ObjectData;
}

namespace Vesperlock::Match3::inline Systems {

/// Exchanges random pairs of objects when no move is possible. What lands is searched again, and shuffled again if
/// still nothing can be done.
class Match3ShuffleSystem final : public System {
public:
    static void Describe(Engine::Schema<Match3ShuffleSystem>& schema);

    void OnNoPossibleCombinationsAvailable();

private:
    void OnEnable() override;
    void OnDisable() override;

    int _shuffleAudioRecordId = 0;
    HashSet<Match3ObjectData*> _objects;
};

} // namespace Vesperlock::Match3::inline Systems
