#pragma once

#include "Match3/Data/Modifications/Match3Modification.h"

#include <vector>

namespace Vesperlock::Match3::inline Data::inline Modifications {

/// A gem colour.
class Match3GemModification : public Match3Modification {
public:
    static void Describe(Engine::Schema<Match3GemModification>& schema);

    int Priority() const override { return 0; }
    bool IsMovable() const override { return true; }
    bool IsSelectable() const override { return true; }
    bool IsExplosive() const override { return false; }

    const Engine::Sprite* Sprite() const { return _sprite; }

private:
    const Engine::Sprite* _sprite = nullptr;
};

/// Stands for a colour that the level's load chooses.
class Match3RandomGemModification final : public Match3GemModification {};

/// The base of the bomb and the stripes.
class Match3ExplosiveModification : public Match3Modification {
public:
    static void Describe(Engine::Schema<Match3ExplosiveModification>& schema);

    int Priority() const override { return 1; }
    bool IsMovable() const override { return true; }
    bool IsSelectable() const override { return true; }
    bool IsExplosive() const override { return true; }

    /// Authored with the special; the swap does not consult it.
    const std::vector<const Match3Modification*>& SwipeTriggerModifications() const {
        return _swipeTriggerModifications;
    }

private:
    std::vector<const Match3Modification*> _swipeTriggerModifications;
};

class Match3BombModification final : public Match3ExplosiveModification {
public:
    struct SpriteData {
        static void Describe(Engine::Schema<SpriteData>& schema);

        const Match3GemModification* Modification = nullptr;
        const Engine::Sprite* Sprite = nullptr;
    };

    static void Describe(Engine::Schema<Match3BombModification>& schema);

    /// The bomb drawn in its gem's colour; null for a colour without one.
    const Engine::Sprite* GetSpriteByGemModification(const Match3Modification* gem) const;

private:
    std::vector<SpriteData> _sprites;
};

/// Clears its row.
class Match3HorizontalModification final : public Match3ExplosiveModification {
public:
    static void Describe(Engine::Schema<Match3HorizontalModification>& schema);

    const Engine::Sprite* StripSprite() const { return _stripSprite; }

private:
    const Engine::Sprite* _stripSprite = nullptr;
};

/// Clears its column.
class Match3VerticalModification final : public Match3ExplosiveModification {
public:
    static void Describe(Engine::Schema<Match3VerticalModification>& schema);

    const Engine::Sprite* StripSprite() const { return _stripSprite; }

private:
    const Engine::Sprite* _stripSprite = nullptr;
};

/// The kinds below are drawn with one picture of their own.
class Match3PictureModification : public Match3Modification {
public:
    static void Describe(Engine::Schema<Match3PictureModification>& schema);

    const Engine::Sprite* Sprite() const { return _sprite; }

private:
    const Engine::Sprite* _sprite = nullptr;
};

/// Set off, it takes every gem of its partner's colour.
class Match3MulticolorModification final : public Match3PictureModification {
public:
    int Priority() const override { return 1; }
    bool IsMovable() const override { return true; }
    bool IsSelectable() const override { return true; }
    bool IsExplosive() const override { return false; }
};

/// Holds its gem in place until a match or a blast breaks it.
class Match3ChainModification final : public Match3PictureModification {
public:
    int Priority() const override { return 2; }
    bool IsMovable() const override { return false; }
    bool IsSelectable() const override { return false; }
    bool IsExplosive() const override { return false; }
};

/// What two swapped multicolors become: it takes every gem on the board.
class Match3MegaModification final : public Match3PictureModification {
public:
    int Priority() const override { return 8; }
    bool IsMovable() const override { return false; }
    bool IsSelectable() const override { return false; }
    bool IsExplosive() const override { return false; }
};

/// Lies under a cell and breaks when the object on it is destroyed.
class Match3PlateModification final : public Match3PictureModification {
public:
    int Priority() const override { return 0; }
    bool IsMovable() const override { return false; }
    bool IsSelectable() const override { return false; }
    bool IsExplosive() const override { return false; }
};

/// A blocker that breaks when an object beside it is destroyed.
class Match3RockModification final : public Match3PictureModification {
public:
    int Priority() const override { return 0; }
    bool IsMovable() const override { return false; }
    bool IsSelectable() const override { return false; }
    bool IsExplosive() const override { return false; }
};

} // namespace Vesperlock::Match3::inline Data::inline Modifications
