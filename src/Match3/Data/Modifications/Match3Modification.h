#pragma once

#include "Engine/Content/Asset.h"

namespace Vesperlock::Engine {
class Sprite;
}

namespace Vesperlock::Match3::inline Data::inline Modifications {

/// One trait of a board object: a gem colour, a special, a chain, a plate, a rock. Objects share these assets, and two
/// are equal only when they are the same asset. The one of highest priority decides how its object behaves.
class Match3Modification : public Engine::Asset {
public:
    static void Describe(Engine::Schema<Match3Modification>& schema);

    /// The icon of a goal of this modification.
    const Engine::Sprite* RequirementSprite() const { return _requirementSprite; }

    virtual int Priority() const = 0;
    /// Gravity may move the object. An immovable one also keeps the cells below it from filling from above.
    virtual bool IsMovable() const = 0;
    /// A touch may select the object for a swap.
    virtual bool IsSelectable() const = 0;
    /// A bomb or a stripe.
    virtual bool IsExplosive() const = 0;

    /// The modification's class is `T` or derives from it.
    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }

    /// The modification's class is `T` itself, so that a random gem is not a gem.
    template <class T>
    bool IsExactly() const {
        return typeid(*this) == typeid(T);
    }

private:
    const Engine::Sprite* _requirementSprite = nullptr;
};

} // namespace Vesperlock::Match3::inline Data::inline Modifications
