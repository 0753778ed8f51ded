#pragma once

#include "Engine/Core/RunState.h"
#include "General/Data/Rows.h"
#include "General/Managers/DatabaseManager.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Data {

/// The saved state of one content record. A setter changes the row through `->` and then calls `Save`.
template <class Row>
class SavedRow {
public:
    SavedRow() = default;
    SavedRow(const SavedRow&) = delete;
    SavedRow& operator=(const SavedRow&) = delete;

    /// Takes the saved row with the id of `defaults`. Without one, `defaults` goes into the start-up's batch insert.
    void Bind(const Row& defaults) {
        const std::vector<Row>& saved = Engine::RunState<Cache>().SavedRows;
        const auto found = std::ranges::find(saved, defaults.Id, &Row::Id);
        _row = found != saved.end() ? *found : defaults;
        if (found == saved.end()) {
            DatabaseManager::Instance().ScheduleInsertRecord(_row);
        }
    }

    /// Writes the whole row.
    void Save() { DatabaseManager::Instance().UpdateRecord(_row); }

    Row* operator->() { return &_row; }
    const Row* operator->() const { return &_row; }

private:
    /// A table is read once, when its first record is bound.
    struct Cache {
        std::vector<Row> SavedRows = DatabaseManager::Instance().SelectRecords<Row>();
    };

    Row _row;
};

} // namespace Vesperlock::inline General::inline Data
