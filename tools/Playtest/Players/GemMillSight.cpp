/*
 * Picks swaps for a match-three board by estimating what each would break and make. A choice
 * begins with a fresh Board, a snapshot of the pieces and the open goals, so it holds for one
 * swipe only. Worth tries a swap without changing the snapshot: it finds the lines, spreads the
 * blasts of specials and adds up the values. ChooseMove takes the best with a little chance mixed
 * in, while ChooseSeenMove sorts the swaps into groups by worth and draws from one of them.
 */
#include "Playtest/Players/GemMillSight.h"

#include "Engine/Core/Random.h"
#include "Match3/Data/Collections/Match3CellsCollection.h"
#include "Match3/Data/Collections/Match3ObjectsCollection.h"
#include "Match3/Data/Collections/Match3RequirementsCollection.h"
#include "Match3/Data/Match3SessionData.h"
#include "Match3/Data/Modifications/Match3Modifications.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <vector>

namespace Vesperlock::Playtest::GemMillSight {
namespace {

using namespace Match3;

/// What a swap is worth for each thing it breaks, and for the specials it makes.
constexpr float PieceWorth = 1;
constexpr float WantedWorth = 3;
// Comes on top of what a broken piece counts anyway: a wanted chain is worth 1 + 4, an unwanted
// one 1 + 1.
constexpr float BlockerWorth = 4;
constexpr float SpecialMadeWorth = 5;
constexpr float WantedSpecialWorth = 12;
constexpr float SpecialSwapWorth = 5;
/// Lower on the board is a little better: more falls in above, and it may match again.
constexpr float DepthWorth = 0.1F;
// Less than one piece is worth, so chance mostly reorders swaps that are nearly equal: 3.2 may
// beat 3.7, but not 4.
constexpr float MostJitter = 0.6F;

// None stands for an empty cell and also for one off the board.
enum class Kind { None, Gem, Bomb, Horizontal, Vertical, Multicolor, Mega, Chained, Rock };

struct Piece {
    Kind What = Kind::None;
    /// Null for a multicolor, which lines up with nothing, and for a rock.
    const Match3Modification* Color = nullptr;
    // Stays false for an empty cell, which rules out swaps with it.
    bool IsSelectable = false;
    bool HasPlate = false;
};

// Needs an active modification that is not null; Board skips objects without one. What matches no
// test counts as a plain gem.
Kind KindOf(const Match3ObjectData& object) {
    const Match3Modification* active = object.ActiveModification();
    if (active->Is<Match3BombModification>()) {
        return Kind::Bomb;
    }
    if (active->Is<Match3HorizontalModification>()) {
        return Kind::Horizontal;
    }
    if (active->Is<Match3VerticalModification>()) {
        return Kind::Vertical;
    }
    if (active->Is<Match3MulticolorModification>()) {
        return Kind::Multicolor;
    }
    if (active->Is<Match3MegaModification>()) {
        return Kind::Mega;
    }
    if (active->Is<Match3ChainModification>()) {
        return Kind::Chained;
    }
    if (active->Is<Match3RockModification>()) {
        return Kind::Rock;
    }
    return Kind::Gem;
}

bool IsSpecial(Kind kind) {
    return kind == Kind::Bomb || kind == Kind::Horizontal || kind == Kind::Vertical || kind == Kind::Multicolor;
}

/// The board as the player reads it, and what the open goals want.
class Board {
public:
    Board() : _size{Match3SessionData::Current().FieldRows, Match3SessionData::Current().FieldColumns} {
        // The index just past the last row is the number of cells: 7 across and 9 down give 9 * 7
        // + 0 = 63.
        _pieces.resize(Index({0, _size.y}));
        std::vector<Match3ObjectData*> objects;
        Match3ObjectsCollection::Instance().GetObjects(objects);
        for (const Match3ObjectData* object : objects) {
            if (!Contains(object->GridPosition()) || object->ActiveModification() == nullptr) {
                continue;
            }
            Piece& piece = At(object->GridPosition());
            // A background object shares its cell with a piece. It sets only the plate flag, so
            // the two may come in either order without overwriting each other.
            if (object->Layer == Match3Layer::Background) {
                piece.HasPlate = true;
                continue;
            }
            piece.What = KindOf(*object);
            piece.IsSelectable = object->ActiveModification()->IsSelectable() && !object->IsLocked();
            piece.Color = piece.What == Kind::Multicolor ? nullptr : object->GemColor();
        }
        std::vector<Match3RequirementData*> goals;
        Match3RequirementsCollection::Instance().GetRequirements(goals);
        for (const Match3RequirementData* goal : goals) {
            // Goals already met must not attract swaps.
            if (goal->Count() > 0) {
                _wanted.insert(goal->Modification);
            }
        }
    }

    Vector2Int Size() const { return _size; }
    bool Contains(Vector2Int cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
    const Piece& At(Vector2Int cell) const {
        // Cells off the board read as one shared empty piece, so callers may look past the edge
        // without checking.
        static const Piece Nothing;
        return Contains(cell) ? _pieces[Index(cell)] : Nothing;
    }

    /// What the swap of `from` and `to` is worth; zero for one that goes back.
    float Worth(Vector2Int from, Vector2Int to) const {
        const Piece& a = At(from);
        const Piece& b = At(to);
        // Also ends swaps that reach over the edge, as nothing there is selectable.
        if (!a.IsSelectable || !b.IsSelectable) {
            return 0;
        }
        // These swaps take effect without a line. One explosive swapped with a plain gem does not,
        // and has to form a line like any other.
        if (a.What == Kind::Multicolor || b.What == Kind::Multicolor || (IsExplosive(a.What) && IsExplosive(b.What))) {
            return SpecialSwapWorth + WorthOfSpecialSwap(from, to);
        }
        // A set, so that a cell where two lines cross counts once.
        std::set<std::pair<int, int>> broken;
        float made = 0;
        // Each pair is a cell and the place its new piece comes from: the piece at `from` lands on
        // `to`, and the other way round.
        for (const auto& [cell, other] : {std::pair{to, from}, std::pair{from, to}}) {
            const Piece& moved = At(other);
            if (moved.Color == nullptr) {
                continue;
            }
            const int across = Run(cell, {1, 0}, moved.Color, from, to, broken);
            const int down = Run(cell, {0, 1}, moved.Color, from, to, broken);
            made += SpecialWorth(across, down);
        }
        if (broken.empty()) {
            return 0;
        }
        return made + WorthOfBreaking(broken);
    }

    std::string DescribeGoals() const {
        std::vector<Match3RequirementData*> goals;
        Match3RequirementsCollection::Instance().GetRequirements(goals);
        std::string text;
        for (const Match3RequirementData* goal : goals) {
            if (goal->Count() > 0) {
                text +=
                    fmt::format("{}{} {}", text.empty() ? "" : ", ", goal->Modification->AssetName(), goal->Count());
            }
        }
        return text;
    }

private:
    static bool IsExplosive(Kind kind) {
        return kind == Kind::Bomb || kind == Kind::Horizontal || kind == Kind::Vertical;
    }

    // Unlike the const one this does not check the cell, so the caller has to.
    Piece& At(Vector2Int cell) { return _pieces[Index(cell)]; }

    size_t Index(Vector2Int cell) const {
        return (static_cast<size_t>(cell.y) * static_cast<size_t>(_size.x)) + static_cast<size_t>(cell.x);
    }

    bool IsWanted(const Match3Modification* modification) const { return _wanted.contains(modification); }

    template <class T>
    bool IsWanted() const {
        // Asks for the type of modification, where the overload above asks for one particular
        // object, such as a gem's colour.
        return std::ranges::any_of(_wanted, [](const Match3Modification* wanted) { return wanted->Is<T>(); });
    }

    /// The colour on a cell once `from` and `to` have changed places.
    const Match3Modification* ColorAfter(Vector2Int cell, Vector2Int from, Vector2Int to) const {
        // Reads the swap through exchanged positions, which leaves the board untouched for the
        // next candidate.
        return At(cell == from ? to : cell == to ? from : cell).Color;
    }

    /// The length of the line of `color` through `cell` along `step`; a line of three or more is added to `broken`.
    int Run(Vector2Int cell, Vector2Int step, const Match3Modification* color, Vector2Int from, Vector2Int to,
            std::set<std::pair<int, int>>& broken) const {
        // `color` must not be null, or empty cells would join the line; Worth skips pieces without
        // a colour for this reason.
        Vector2Int first = cell;
        while (Contains(first - step) && ColorAfter(first - step, from, to) == color) {
            first -= step;
        }
        Vector2Int last = cell;
        while (Contains(last + step) && ColorAfter(last + step, from, to) == color) {
            last += step;
        }
        // The line runs along one axis, so one difference is zero: from {2, 4} to {5, 4} gives 3 +
        // 0 + 1 = 4.
        const int length = (last - first).x + (last - first).y + 1;
        if (length >= 3) {
            for (Vector2Int at = first; at != last + step; at += step) {
                broken.insert({at.x, at.y});
            }
        }
        return length;
    }

    float SpecialWorth(int across, int down) const {
        const bool isBomb = across >= 3 && down >= 3;
        const int longest = std::max(across, down);
        // The longest line decides first, so five across with three down counts as a multicolor
        // and not as a bomb. Four across with three down is a bomb, and four alone is a line
        // special, worth 5, or 17 when a goal wants one.
        if (longest >= 5) {
            return SpecialMadeWorth * 2 + (IsWanted<Match3MulticolorModification>() ? WantedSpecialWorth : 0);
        }
        if (isBomb) {
            return SpecialMadeWorth + (IsWanted<Match3BombModification>() ? WantedSpecialWorth : 0);
        }
        if (longest == 4) {
            const bool isWanted = IsWanted<Match3HorizontalModification>() || IsWanted<Match3VerticalModification>();
            return SpecialMadeWorth + (isWanted ? WantedSpecialWorth : 0);
        }
        return 0;
    }

    /// Adds what the specials among `broken` reach, and what those reach in turn.
    void SetOff(std::set<std::pair<int, int>>& broken) const {
        std::vector<std::pair<int, int>> waiting(broken.begin(), broken.end());
        while (!waiting.empty()) {
            const Vector2Int cell{waiting.back().first, waiting.back().second};
            waiting.pop_back();
            std::vector<Vector2Int> reached;
            Reach(At(cell).What, cell, reached);
            for (const Vector2Int next : reached) {
                // Only a cell that is new to the set is queued. That ends the loop when two bombs
                // reach each other, and lets a row blast that hits a vertical special go on down
                // its column.
                if (Contains(next) && At(next).What != Kind::None && broken.insert({next.x, next.y}).second) {
                    waiting.push_back({next.x, next.y});
                }
            }
        }
    }

    // May list cells off the board, which SetOff drops. Kinds not named here reach nothing, a
    // multicolor among them.
    void Reach(Kind kind, Vector2Int cell, std::vector<Vector2Int>& reached) const {
        if (kind == Kind::Bomb) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    reached.push_back(cell + Vector2Int{dx, dy});
                }
            }
        } else if (kind == Kind::Horizontal) {
            for (int x = 0; x < _size.x; ++x) {
                reached.push_back({x, cell.y});
            }
        } else if (kind == Kind::Vertical) {
            for (int y = 0; y < _size.y; ++y) {
                reached.push_back({cell.x, y});
            }
        }
    }

    float WorthOfSpecialSwap(Vector2Int from, Vector2Int to) const {
        const Piece& a = At(from);
        const Piece& b = At(to);
        std::set<std::pair<int, int>> broken{{from.x, from.y}, {to.x, to.y}};
        // The piece that meets the multicolor. With two multicolors it is the second, which has no
        // colour and is not explosive, so no charge is added below.
        const Piece& partner = a.What == Kind::Multicolor ? b : a;
        if (a.What == Kind::Multicolor && b.What == Kind::Multicolor) {
            for (int y = 0; y < _size.y; ++y) {
                for (int x = 0; x < _size.x; ++x) {
                    broken.insert({x, y});
                }
            }
        } else if (a.What == Kind::Multicolor || b.What == Kind::Multicolor) {
            for (int y = 0; y < _size.y; ++y) {
                for (int x = 0; x < _size.x; ++x) {
                    if (partner.Color != nullptr && At({x, y}).Color == partner.Color) {
                        broken.insert({x, y});
                    }
                }
            }
        }
        // Has to run before the charge, which counts all broken cells. WorthOfBreaking does the
        // same again, but finds nothing left to add.
        SetOff(broken);
        // A special charged onto every gem of a colour is worth more than the gems alone.
        const float charged = IsExplosive(partner.What) && (a.What == Kind::Multicolor || b.What == Kind::Multicolor)
                                  ? static_cast<float>(broken.size())
                                  : 0;
        return charged + WorthOfBreaking(broken);
    }

    float WorthOfBreaking(std::set<std::pair<int, int>>& broken) const {
        // `broken` must not be empty, as the last line divides by its size. Worth returns early
        // when there is no line, and a special swap starts with its two cells.
        SetOff(broken);
        float worth = 0;
        float depth = 0;
        std::set<std::pair<int, int>> rocks;
        for (const auto& [x, y] : broken) {
            const Piece& piece = At({x, y});
            worth += PieceWorth;
            depth += static_cast<float>(y);
            if (piece.What == Kind::Chained) {
                // Only the chain comes off.
                worth += IsWanted<Match3ChainModification>() ? BlockerWorth : PieceWorth;
                // The gem under the chain stays, so its colour, a plate and rocks beside it earn
                // nothing.
                continue;
            }
            if (piece.What == Kind::Rock) {
                // Rocks are gathered in a set and valued afterwards, because one may touch several
                // broken pieces and yet counts once. A wanted rock hit directly is worth 1 + 4,
                // one merely beside a break 4.
                rocks.insert({x, y});
                continue;
            }
            worth += IsWanted(piece.Color) ? WantedWorth : 0;
            worth += piece.HasPlate && IsWanted<Match3PlateModification>() ? BlockerWorth : 0;
            worth += IsSpecial(piece.What) && IsWantedSpecial(piece.What) ? WantedSpecialWorth : 0;
            for (const Vector2Int side : {Vector2Int{1, 0}, Vector2Int{-1, 0}, Vector2Int{0, 1}, Vector2Int{0, -1}}) {
                const Vector2Int next = Vector2Int{x, y} + side;
                if (At(next).What == Kind::Rock) {
                    rocks.insert({next.x, next.y});
                }
            }
        }
        for (const auto& [x, y] : rocks) {
            worth += IsWanted<Match3RockModification>() ? BlockerWorth : PieceWorth;
            worth += At({x, y}).HasPlate && IsWanted<Match3PlateModification>() ? BlockerWorth : 0;
        }
        // The depth is an average, so breaking more cells does not raise it. Three wanted gems on
        // row 4 give 3 * (1 + 3) + 0.1 * 12 / 3 = 12.4.
        return worth + DepthWorth * depth / static_cast<float>(broken.size());
    }

    bool IsWantedSpecial(Kind kind) const {
        switch (kind) {
        case Kind::Bomb:
            return IsWanted<Match3BombModification>();
        case Kind::Horizontal:
            return IsWanted<Match3HorizontalModification>();
        case Kind::Vertical:
            return IsWanted<Match3VerticalModification>();
        case Kind::Multicolor:
            return IsWanted<Match3MulticolorModification>();
        default:
            return false;
        }
    }

    Vector2Int _size;
    std::vector<Piece> _pieces;
    std::set<const Match3Modification*> _wanted;
};

} // namespace

std::optional<Move> ChooseMove(Engine::Random& random) {
    const Board board;
    std::optional<Move> best;
    float bestWorth = 0;
    for (int y = 0; y < board.Size().y; ++y) {
        for (int x = 0; x < board.Size().x; ++x) {
            // Two directions are enough: the other two would try the same pairs again from the far
            // side.
            for (const Vector2Int step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
                const Vector2Int from{x, y};
                const float worth = board.Worth(from, from + step);
                // Skipped before the draw, so that chance cannot lift a swap that goes back into
                // the running.
                if (worth <= 0) {
                    continue;
                }
                const float judged = worth + random.Range(0.0F, MostJitter);
                if (judged > bestWorth) {
                    bestWorth = judged;
                    best = Move{.From = from, .To = from + step};
                }
            }
        }
    }
    return best;
}

std::optional<Move> ChooseSeenMove(Engine::Random& random, float goalChance) {
    const Board board;
    // A plain line of three is worth its pieces and, at most, the depth of the board's top row; a swap that makes a
    // special that a goal wants, or sets one off, is worth that much more again, and stands out to one who looks for
    // it.
    const float plainWorth = (3 * PieceWorth) + (DepthWorth * static_cast<float>(board.Size().y));
    // With 9 rows the limits are 3.9 and 15.9: a line of three unwanted gems stays at or below the
    // first, three wanted ones at 12.4 fall between, and only what reaches the second goes into
    // the last group.
    const float specialWorth = plainWorth + WantedSpecialWorth;
    std::vector<Move> plain;
    std::vector<Move> serving;
    std::vector<Move> special;
    for (int y = 0; y < board.Size().y; ++y) {
        for (int x = 0; x < board.Size().x; ++x) {
            for (const Vector2Int step : {Vector2Int{1, 0}, Vector2Int{0, 1}}) {
                const Vector2Int from{x, y};
                const float worth = board.Worth(from, from + step);
                if (worth > 0) {
                    auto& kind = worth >= specialWorth ? special : worth > plainWorth ? serving : plain;
                    kind.push_back({.From = from, .To = from + step});
                }
            }
        }
    }
    // The middle group counts only when the top one is empty.
    const std::vector<Move>& goals = special.empty() ? serving : special;
    // The chance is drawn only when there is a real choice. With goal swaps alone one of them is
    // taken for certain, and with none the plain ones are left.
    const bool seesAGoal = !goals.empty() && (plain.empty() || random.Range(0.0F, 1.0F) < goalChance);
    const std::vector<Move>& seen = seesAGoal ? goals : plain;
    // Both groups are empty here, so no swap on the board is worth anything.
    if (seen.empty()) {
        return std::nullopt;
    }
    // Relies on the integer Range leaving out its upper bound, as the size itself is no valid
    // index.
    return seen[static_cast<size_t>(random.Range(0, static_cast<int>(seen.size())))];
}

std::string DescribeGoals() {
    return Board().DescribeGoals();
}

} // namespace Vesperlock::Playtest::GemMillSight
