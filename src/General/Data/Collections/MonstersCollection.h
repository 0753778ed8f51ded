/*
 * Looks up monster records by id; the storage and the search are those of `Collection`, with
 * nothing added.
 */
#pragma once

#include "General/Data/Collection.h"
#include "General/Data/MonsterData.h"

namespace Vesperlock::inline General::inline Data::inline Collections {

class MonstersCollection final : public Collection<MonstersCollection, MonsterData> {
public:
    MonsterData* GetMonsterById(int id) const { return FindById(id); }
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
