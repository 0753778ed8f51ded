#pragma once

#include "Engine/Core/Error.h"
#include "Playtest/Words.h"

#include <algorithm>

namespace Vesperlock::Playtest {

/// The records of a registry, in the order of their ids.
template <class Record, class Registry>
std::vector<Record*> AllRecords(const Registry& registry) {
    std::vector<Record*> records;
    registry.GetElements(records);
    std::ranges::sort(records, {}, &Record::Id);
    return records;
}

/// The item, location or quest that a word means: its id, its key in its file, or its name's term.
template <class Record, class Registry>
Record& FindRecord(const Registry& registry, std::string_view word) {
    std::string keys;
    for (Record* record : AllRecords<Record>(registry)) {
        if (ParseNumber(word) == record->Id() || word == record->AssetName() || word == record->Name()) {
            return *record;
        }
        keys += " " + record->AssetName();
    }
    throw Engine::Error("there is no '{}' among:{}", word, keys);
}

} // namespace Vesperlock::Playtest
