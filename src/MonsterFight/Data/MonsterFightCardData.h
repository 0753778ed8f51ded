#pragma once

#include "Engine/Core/CallbackList.h"
#include "Engine/Core/Math.h"

namespace Vesperlock::MonsterFight::inline Data {

class MonsterFightCardTypeData;

inline namespace Collections {
class MonsterFightCardsCollection;
}

/// A card of the running fight. Its view writes `Size` and `Position`; the dealing gives it a type.
struct MonsterFightCardData {
    virtual ~MonsterFightCardData() = default;

    /// Raised when `Position` takes a new value.
    Engine::CallbackList<> OnPositionChanged;

    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 position) {
        if (position != _position) {
            _position = position;
            OnPositionChanged.Raise();
        }
    }

    bool Opened = false;
    const MonsterFightCardTypeData* CardTypeData = nullptr;
    /// Column, row.
    Vector2Int GridPosition{};
    /// In field units.
    Vector2 Size{};

private:
    friend class Collections::MonsterFightCardsCollection;

    Vector2 _position{};
};

} // namespace Vesperlock::MonsterFight::inline Data
