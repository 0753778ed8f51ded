#pragma once

#include "General/Signals/GameSignals.h"
#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::Links::inline Data {
struct LinksCellData;
class LinksObjectData;
} // namespace Vesperlock::Links::inline Data

namespace Vesperlock::Links::inline Systems {

/// The lens booster: a misplaced tile, drawn at random, swaps with the tile on its home cell and is pinned there.
class LinksLensBoosterSystem final : public System {
public:
    static void Describe(Engine::Schema<LinksLensBoosterSystem>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUseBooster(const UseBoosterSignal& signal);
    bool TryMoveHome(LinksObjectData& object);

    std::vector<LinksObjectData*> _objects;
    std::vector<LinksCellData*> _cells;
};

} // namespace Vesperlock::Links::inline Systems
