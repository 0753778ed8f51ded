/*
 * Tells the content loader how to read a fight's preset, with the lowest values it accepts, and
 * counts the cells of the field.
 */
#include "MonsterFight/Data/MonsterFightFieldPresetData.h"

#include "Engine/Content/Schema.h"
#include "MonsterFight/Data/MonsterFightCardTypeData.h"

namespace Vesperlock::MonsterFight::inline Data {

void MonsterFightFieldPresetData::CardType::Describe(Engine::Schema<CardType>& schema) {
    schema.Field("typeData", &CardType::TypeData);
    schema.Field("count", &CardType::Count).AtLeast(0);
}

void MonsterFightFieldPresetData::Describe(Engine::Schema<MonsterFightFieldPresetData>& schema) {
    schema.Field("monsterHealth", &MonsterFightFieldPresetData::_monsterHealth).AtLeast(1);
    schema.Field("playerHealth", &MonsterFightFieldPresetData::_playerHealth).AtLeast(1);
    schema.Field("field", &MonsterFightFieldPresetData::_field);
    schema.Field("cardTypes", &MonsterFightFieldPresetData::_cardTypes);
}

// Adds up the columns one by one, so their lengths may differ: 3, 3 and 2 give 8, where Columns
// times Rows would give 9. An empty field gives 0.
int MonsterFightFieldPresetData::CellsCount() const {
    int count = 0;
    for (const std::vector<int>& column : _field) {
        count += static_cast<int>(column.size());
    }
    return count;
}

} // namespace Vesperlock::MonsterFight::inline Data
