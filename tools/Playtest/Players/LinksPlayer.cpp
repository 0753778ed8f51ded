#include "Engine/Core/Error.h"
#include "Engine/Input/Gestures.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "Links/Data/Collections/LinksCellsCollection.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Playtest/Driver.h"
#include "Playtest/Hand.h"
#include "Playtest/Players/Players.h"
#include "Playtest/Targets.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Vesperlock::Playtest {
namespace {

using Links::LinksCellData;
using Links::LinksCellsCollection;
using Links::LinksObjectData;
using Links::LinksObjectsCollection;

bool IsRunning() {
    return LinksObjectsCollection::HasInstance();
}

std::string AnchorOf(Vector2Int cell) {
    return fmt::format("Links.Cell#{}:{}", cell.x, cell.y);
}

/// Whether a finger on the cell reaches its tile, which a tutorial may keep from it.
bool CanLiftFrom(Vector2Int cell) {
    return !Engine::Gestures::Current().BelongsToInterface(Targets::Place(AnchorOf(cell)));
}

/// A tile that stands away from home and can be lifted, and its home: top row first, as a player reads the field.
std::optional<std::pair<Vector2Int, Vector2Int>> NextMove() {
    std::vector<LinksCellData*> cells;
    LinksCellsCollection::Instance().GetCells(cells);
    std::ranges::sort(cells, [](const LinksCellData* one, const LinksCellData* other) {
        return std::pair(one->GridPosition.y, one->GridPosition.x) <
               std::pair(other->GridPosition.y, other->GridPosition.x);
    });
    std::vector<LinksObjectData*> tiles;
    LinksObjectsCollection::Instance().GetObjects(tiles);
    const auto& objects = LinksObjectsCollection::Instance();
    for (const LinksCellData* home : cells) {
        const LinksObjectData* standing = objects.GetObjectByGridPosition(home->GridPosition);
        if (standing == nullptr || standing->Colors() == home->Colors) {
            continue;
        }
        const auto owner = std::ranges::find(tiles, home->Colors, &LinksObjectData::Colors);
        if (owner != tiles.end() && (*owner)->IsDraggable() && CanLiftFrom((*owner)->GridPosition())) {
            return std::pair((*owner)->GridPosition(), home->GridPosition);
        }
    }
    return std::nullopt;
}

/// While a tutorial lets only some cells be touched, the swap that it asks for: one of them onto the next.
std::optional<std::pair<Vector2Int, Vector2Int>> GuidedMove() {
    if (GameSessionData::Current().InputRestrictionColliders().empty()) {
        return std::nullopt;
    }
    std::vector<LinksObjectData*> tiles;
    LinksObjectsCollection::Instance().GetObjects(tiles);
    std::vector<Vector2Int> open;
    for (const LinksObjectData* tile : tiles) {
        if (tile->IsDraggable() && CanLiftFrom(tile->GridPosition())) {
            open.push_back(tile->GridPosition());
        }
    }
    if (open.size() < 2) {
        return std::nullopt;
    }
    return std::pair(open[0], open[1]);
}

std::string Play(Driver& game) {
    const LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    const int progress = location.Progress();
    int moves = 0;
    // Each drag but a tutorial's takes one tile home for good, so the field runs out of moves.
    for (auto move = GuidedMove(); move || (move = NextMove()); move = GuidedMove()) {
        const auto [from, to] = *move;
        const LinksObjectData* dragged = LinksObjectsCollection::Instance().GetObjectByGridPosition(from);
        const bool wasGuided = !GameSessionData::Current().InputRestrictionColliders().empty();
        Hand(game).Drag(Targets::Place(AnchorOf(from)), Targets::Place(AnchorOf(to)));
        game.Idle();
        // A tutorial that shows itself while the tile is held may take the drop; the player tries again.
        const bool isGuided = !GameSessionData::Current().InputRestrictionColliders().empty();
        if (dragged->GridPosition() != to && isGuided && !wasGuided) {
            continue;
        }
        if (dragged->GridPosition() != to) {
            throw Engine::Error("the tile on {} stayed away from {} when dragged there", AnchorOf(from), AnchorOf(to));
        }
        ++moves;
    }
    game.WaitUntil([&] { return location.Progress() > progress; }, "the solved field to be won");
    game.Idle();
    return fmt::format("solved {} in {} moves", location.AssetName(), moves);
}

} // namespace

const Player LinksPlayer{.IsRunning = IsRunning, .Play = Play, .PlayAsPerson = Play};

} // namespace Vesperlock::Playtest
