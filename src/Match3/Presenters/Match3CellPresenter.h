#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Cache/ICacheable.h"
#include "General/Presenters/Cache/PrefabCache.h"
#include "General/Presenters/Presenter.h"

#include <array>
#include <vector>

namespace Vesperlock::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Vesperlock::Engine

namespace Vesperlock::inline General::inline Data {
struct TutorialPointData;
}

namespace Vesperlock::Match3::inline Data {
struct Match3CellData;
}

namespace Vesperlock::Match3::inline Presenters {

/// A square of the board. A finger going down on it selects its gem, and a swipe from it selects the neighbour the
/// swipe points to; the swap rule acts on the two selected.
class Match3CellPresenter final : public Presenter<>,
                                  public IBeginTapListener,
                                  public ISwipeListener,
                                  public ICacheable {
public:
    /// Holds when whether a cell lies at the offset is as required.
    struct BorderRule {
        static void Describe(Engine::Schema<BorderRule>& schema);

        bool ExistsRequired = false;
        Vector2Int DeltaPosition{};
    };

    /// A piece of the board's frame, shown when all its rules hold.
    struct Border {
        static void Describe(Engine::Schema<Border>& schema);

        Engine::Handle<Engine::SpriteRenderer> Renderer;
        std::vector<BorderRule> Rules;
    };

    static void Describe(Engine::Schema<Match3CellPresenter>& schema);

    void Initialize(Match3CellData* cellData);
    void SelectObject(Vector2Int gridPosition) const;
    void OnBeginTap(Vector3 position) override;
    void OnSwipe(SwipeDirection direction) override;
    void OnDespawn() override;
    /// Switches the cell's view off.
    void Reset();

private:
    bool AcceptsTouches() const;
    Routine UpdateBorders();

    Engine::Handle<Engine::SpriteRenderer> _bodyRenderer;
    const Engine::Sprite* _bodySpriteOdd = nullptr;
    const Engine::Sprite* _bodySpriteEven = nullptr;
    std::vector<Border> _borders;
    /// In the order of `SwipeDirection`; the board's rows run down the screen.
    static constexpr std::array<Vector2Int, 4> DeltaDirections{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

    Match3CellData* _cellData = nullptr;
    TutorialPointData* _tutorialPointData = nullptr;
};

class Match3CellsCache final : public PrefabCache<Match3CellsCache, Match3CellPresenter> {};

} // namespace Vesperlock::Match3::inline Presenters
