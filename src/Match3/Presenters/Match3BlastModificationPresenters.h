#pragma once

#include "Engine/Content/Schema.h"
#include "Match3/Presenters/Match3ModificationPresenter.h"

#include <vector>

namespace Vesperlock::Match3::inline Presenters {

/// A special whose break reaches other cells. The game stands still until the blast is over.
class Match3BlastModificationPresenter : public Match3ModificationPresenter {
public:
    void Break() final;

protected:
    /// The cells the blast reaches from the object's own.
    virtual void GetReachedCells(Vector2Int at, std::vector<Vector2Int>& cells) const = 0;
    virtual int Power() const = 0;
};

/// Breaks the three by three cells around it.
class Match3BombModificationPresenter final : public Match3BlastModificationPresenter {
public:
    static void Describe(Engine::Schema<Match3BombModificationPresenter>& schema) {
        schema.Base<Match3ModificationPresenter>();
    }

private:
    void GetReachedCells(Vector2Int at, std::vector<Vector2Int>& cells) const override;
    int Power() const override;
};

/// Breaks its whole row.
class Match3HorizontalModificationPresenter final : public Match3BlastModificationPresenter {
public:
    static void Describe(Engine::Schema<Match3HorizontalModificationPresenter>& schema) {
        schema.Base<Match3ModificationPresenter>();
    }

private:
    void GetReachedCells(Vector2Int at, std::vector<Vector2Int>& cells) const override;
    int Power() const override;
};

/// Breaks its whole column.
class Match3VerticalModificationPresenter final : public Match3BlastModificationPresenter {
public:
    static void Describe(Engine::Schema<Match3VerticalModificationPresenter>& schema) {
        schema.Base<Match3ModificationPresenter>();
    }

private:
    void GetReachedCells(Vector2Int at, std::vector<Vector2Int>& cells) const override;
    int Power() const override;
};

/// Breaks every gem of one colour: that of the gem it was swapped with, else its own.
class Match3MulticolorModificationPresenter final : public Match3BlastModificationPresenter {
public:
    static void Describe(Engine::Schema<Match3MulticolorModificationPresenter>& schema) {
        schema.Base<Match3ModificationPresenter>();
    }

private:
    void GetReachedCells(Vector2Int at, std::vector<Vector2Int>& cells) const override;
    int Power() const override { return 0; }
};

/// Breaks every gem on the board.
class Match3MegaModificationPresenter final : public Match3BlastModificationPresenter {
public:
    static void Describe(Engine::Schema<Match3MegaModificationPresenter>& schema) {
        schema.Base<Match3ModificationPresenter>();
    }

private:
    void GetReachedCells(Vector2Int at, std::vector<Vector2Int>& cells) const override;
    int Power() const override { return 0; }
};

} // namespace Vesperlock::Match3::inline Presenters
