#pragma once

#include "Engine/Content/Schema.h"
#include "Match3/Presenters/Match3ModificationPresenter.h"

namespace Vesperlock::Match3::inline Presenters {

/// Holds its gem in place. A break only takes the chain off; the freed gem is then searched for matches.
class Match3ChainModificationPresenter final : public Match3ModificationPresenter {
public:
    static void Describe(Engine::Schema<Match3ChainModificationPresenter>& schema) {
        schema.Base<Match3ModificationPresenter>();
    }

    void Break() override;
};

/// A blocker that objects destroyed near it break: under it for a plate, on it or beside it for a rock.
class Match3ObstacleModificationPresenter : public Match3ModificationPresenter {
public:
    void Break() final;

protected:
    virtual bool IsReachedFrom(Vector2Int offset) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGemBreaked(Vector2Int gridPosition);
};

class Match3PlateModificationPresenter final : public Match3ObstacleModificationPresenter {
public:
    static void Describe(Engine::Schema<Match3PlateModificationPresenter>& schema) {
        schema.Base<Match3ModificationPresenter>();
    }

private:
    bool IsReachedFrom(Vector2Int offset) const override { return offset == Vector2Int{0, 0}; }
};

class Match3RockModificationPresenter final : public Match3ObstacleModificationPresenter {
public:
    static void Describe(Engine::Schema<Match3RockModificationPresenter>& schema) {
        schema.Base<Match3ModificationPresenter>();
    }

private:
    /// Its own cell or one of its four sides; diagonals do not count.
    bool IsReachedFrom(Vector2Int offset) const override { return std::abs(offset.x) + std::abs(offset.y) <= 1; }
};

} // namespace Vesperlock::Match3::inline Presenters
