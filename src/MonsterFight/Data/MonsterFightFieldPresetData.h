#pragma once

#include "Engine/Content/Asset.h"

#include <vector>

namespace Vesperlock::MonsterFight::inline Data {

class MonsterFightCardTypeData;

/// One fight: both health values, the field of cards and how many of them get each type.
class MonsterFightFieldPresetData final : public Engine::Asset {
public:
    struct CardType {
        static void Describe(Engine::Schema<CardType>& schema);

        const MonsterFightCardTypeData* TypeData = nullptr;
        int Count = 0;
    };

    static void Describe(Engine::Schema<MonsterFightFieldPresetData>& schema);

    int MonsterHealth() const { return _monsterHealth; }
    int PlayerHealth() const { return _playerHealth; }
    /// Indexed [column][row]. Every cell gets a card, whatever value it holds.
    const std::vector<std::vector<int>>& Field() const { return _field; }
    int Columns() const { return static_cast<int>(_field.size()); }
    int Rows() const { return _field.empty() ? 0 : static_cast<int>(_field.front().size()); }
    int CellsCount() const;
    /// Dealt in this order; an entry finds fewer cards, or none, once every card has a type.
    const std::vector<CardType>& CardTypes() const { return _cardTypes; }

private:
    int _monsterHealth = 1;
    int _playerHealth = 1;
    std::vector<std::vector<int>> _field;
    std::vector<CardType> _cardTypes;
};

} // namespace Vesperlock::MonsterFight::inline Data
