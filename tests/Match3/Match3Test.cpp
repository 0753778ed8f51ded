/*
 * Drives the running match-3 game for the tests built on it: writes scenes and levels as text,
 * enters the mill, steps frames and touches cells as a player would. PlayBoard writes a level and
 * hands over to Play, which enters it; Settle then steps until the board rests. Touch and FindMove
 * read the shared collections and session data, so they need a level that has been entered.
 */
#include "Match3/Match3Test.h"

#include "App/Modules.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/TypeRegistry.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "Match3/Support/BoardViews.h"

namespace Vesperlock::Tests {

using namespace Match3;

void Match3Test::AddTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Current();
    AddGameTypes(types);
    types.Add<ReadyLocation, BoardViews>();
    // Every listed scene is emptied first; startup is written after the loop, which would blank it
    // again if it ran later.
    for (const std::string& scene : Engine::ContentFiles::List("scenes", ".yaml")) {
        Content.Write(scene, "[]");
    }
    Content.Write("scenes/startup.yaml", "- prefab: rules");
}

// Without views the scene has no object named Views, so Settle finds none and waits for none.
void Match3Test::Play(int progress, bool withViews) {
    LocationsCollection::Instance().GetLocationById(MillId).SetProgress(progress);
    Content.Write("scenes/match3.yaml",
                  withViews ? "- {prefab: match3-rules}\n- {name: Views, BoardViews: {}}" : "- {prefab: match3-rules}");
    Enter(MillId);
}

bool Match3Test::Settle(int patience) {
    // A few quiet frames in a row: what has come to rest is searched, and what was destroyed refilled, a frame later.
    constexpr int QuietFrames = 4;
    const auto* views = Engine::World::Current().Find("Views");
    int quiet = 0;
    for (int frame = 0; frame < patience && quiet < QuietFrames; ++frame) {
        Step();
        const bool isBusy = views != nullptr && Engine::Handle(views)->GetComponent<BoardViews>().IsBusy();
        // One busy frame starts the count again: quiet, quiet, busy, quiet counts 1, 2, 0, 1.
        quiet = Objects().HasUnstableObjects() || GameSessionData::Current().Locked() || isBusy ? 0 : quiet + 1;
    }
    return quiet == QuietFrames;
}

void Match3Test::PlayBoard(std::string_view rows, std::string_view requirements, std::string_view symbols,
                           bool withViews) {
    // Doubled braces come out as single ones, and the arguments follow the placeholders, not the
    // parameters: symbols, rows, requirements. The file must be written before Play loads it.
    Content.Write("levels/match3/level-00.yaml",
                  fmt::format("Level00: !Match3LevelPreset\n"
                              "  field: {{legend: match3/legend#Pieces, symbols: {}, rows: {}}}\n"
                              "  requirements: {}\n"
                              "  drop: [{{gem: match3/objects#Red}}, {{gem: match3/objects#Blue}}, "
                              "{{gem: match3/objects#Green}}]\n",
                              symbols, rows, requirements));
    Play(0, withViews);
}

void Match3Test::Touch(Vector2Int cell) {
    const GameSessionData& game = GameSessionData::Current();
    Match3ObjectData* object = At(cell);
    // A touch that cannot be taken is dropped silently, so callers may pass an empty cell.
    if (!game.Locked() && !game.Paused() && object != nullptr && !object->IsLocked() &&
        object->ActiveModification()->IsSelectable()) {
        object->SetSelected(!object->IsSelected());
    }
}

std::optional<std::pair<Vector2Int, Vector2Int>> Match3Test::FindMove() {
    const auto color = [](Vector2Int cell) {
        const Match3ObjectData* object = At(cell);
        // A chained gem completes a line as well as a free one; a multicolor never does.
        return object != nullptr && !object->HasModification<Match3MulticolorModification>() ? object->GemColor()
                                                                                             : nullptr;
    };
    // Counts the line that `with` would complete in `cell` after leaving `from`, where counting
    // stops because the other gem will stand there. A red brought from above into the b of "g b r
    // r" counts 1 + 2 = 3. Without the null test, a colourless `with` would match the colourless
    // cells beyond the edge forever.
    const auto lineThrough = [&](Vector2Int cell, const Match3Modification* with, Vector2Int from) {
        for (const Vector2Int step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
            int length = 1;
            for (const int sign : {1, -1}) {
                for (Vector2Int next = cell + step * sign; next != from && color(next) == with && with != nullptr;
                     next += step * sign) {
                    ++length;
                }
            }
            if (length >= 3) {
                return true;
            }
        }
        return false;
    };
    std::vector<Match3ObjectData*> objects;
    Objects().GetObjectsByLayer(Match3Layer::Foreground, objects);
    for (const Match3ObjectData* object : objects) {
        // Right and down are enough, since a swap is the same from either side.
        for (const Vector2Int step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
            const Vector2Int a = object->GridPosition();
            const Match3ObjectData* other = At(a + step);
            if (other == nullptr || !object->ActiveModification()->IsSelectable() ||
                !other->ActiveModification()->IsSelectable()) {
                continue;
            }
            // Two explosives are needed, but one multicolor will do.
            const bool setsOff =
                (object->ActiveModification()->IsExplosive() && other->ActiveModification()->IsExplosive()) ||
                object->HasModification<Match3MulticolorModification>() ||
                other->HasModification<Match3MulticolorModification>();
            // Both gems move, so either may complete the line.
            if (setsOff || lineThrough(a + step, object->GemColor(), a) ||
                lineThrough(a, other->GemColor(), a + step)) {
                return std::pair{a, a + step};
            }
        }
    }
    return std::nullopt;
}

std::vector<const Match3Modification*> Match3Test::DropColors() {
    std::vector<const Match3Modification*> colors;
    // Keeps the order of the drop rows, repeats included.
    for (const auto& row : Match3SessionData::Current().DropData) {
        colors.push_back(row.GemData->GetModification<Match3GemModification>());
    }
    return colors;
}

void Match3Test::Paint(Match3ObjectData& object, const Match3Modification* color) {
    // Clearing first removes a chain or special along with the old colour. The gems cache is not
    // refreshed here; PatternsTest does that after painting.
    object.ClearModifications();
    object.AddModification(color);
}

} // namespace Vesperlock::Tests
