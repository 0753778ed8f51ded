#pragma once

#include "General/Systems/System.h"
#include "Links/Data/LinksLevelPreset.h"

namespace Vesperlock::Links::inline Signals {
struct LinksCheckFieldSignal;
}
namespace Vesperlock::Links::inline Data {
class LinksObjectData;
}

namespace Vesperlock::Links::inline Systems {

/// Once in a frame in which the field changed, sends `LocationSolvedSignal` when every coloured side of every tile
/// meets a side of the same colour. Any such arrangement counts, not only the authored one.
class LinksCheckSystem final : public System {
public:
    static void Describe(Engine::Schema<LinksCheckSystem>& schema);

    /// True when every coloured side faces a tile whose facing side has the same colour.
    bool IsSolved() const;
    void Execute();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnCheckField(const LinksCheckFieldSignal& signal);
    bool IsMatched(const LinksObjectData& object) const;

    LinksSideDeltas _colorsOddDelta = LinksOddColumnDeltas;
    LinksSideDeltas _colorsEvenDelta = LinksEvenColumnDeltas;
    bool _isDirty = false;
};

} // namespace Vesperlock::Links::inline Systems
