#pragma once

#include "Engine/Storage/Table.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>
#include <optional>

namespace Vesperlock::Engine {

/// The prepared statements of one table. Only names from the `Table` go into their text; values are always bound.
/// Making them fails when the database lacks the table or one of its columns.
class TableStatements {
public:
    static void CreateTable(SQLite::Database& database, const Table& table);

    TableStatements(SQLite::Database& database, const Table& table);

    void Select(std::optional<int> id, const std::function<void*()>& nextRow);
    void Insert(void* row) { Execute(_insert, row); }
    void Update(void* row) { Execute(_update, row); }
    void Delete(void* row) { Execute(_delete, row); }

private:
    void Execute(SQLite::Statement& statement, void* row) const;
    void ReadRow(const SQLite::Statement& statement, void* row) const;

    const Table& _table;
    SQLite::Statement _selectAll;
    SQLite::Statement _selectOne;
    SQLite::Statement _insert;
    SQLite::Statement _update;
    SQLite::Statement _delete;
};

} // namespace Vesperlock::Engine
