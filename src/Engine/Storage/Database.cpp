/*
 * Stores rows of the saved game in SQLite. Each operation finds the prepared statements of its
 * table through the connection and runs them on the row's object. Writes go through `Write` and
 * reads through `Select`, which turn SQLite's exceptions into a `FatalError` naming the file;
 * other exceptions pass through unchanged.
 */
#include "Engine/Storage/Database.h"

#include "Engine/Core/Error.h"
#include "Engine/Storage/DatabaseFile.h"
#include "Engine/Storage/TableStatements.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <map>

namespace Vesperlock::Engine {

// The order of members matters: `Statements` is destroyed first, while the `File` its statements
// belong to is still open.
struct Database::Connection {
    SQLite::Database File;
    std::map<const Table*, TableStatements> Statements;

    // Statements are made on the first use of a table and then kept. The key is the table's
    // address, so a `Table` must stay in place as long as the connection.
    TableStatements& For(const Table& table) { return Statements.try_emplace(&table, File, table).first->second; }
};

// `path` has been moved from by the time the file is opened, so `_path` has to be declared before
// `_connection`.
Database::Database(std::string path, std::span<const Table* const> tables)
    : _path(std::move(path)), _connection(new Connection{.File = OpenDatabaseFile(_path, tables)}) {}

Database::~Database() = default;

void Database::Select(const Table& table, std::optional<int> id, const std::function<void*()>& nextRow) {
    try {
        _connection->For(table).Select(id, nextRow);
    } catch (const SQLite::Exception& error) {
        throw FatalError("The saved game {} cannot be read: {}.", _path, error.what());
    }
}

template <class Work>
void Database::Write(const Work& work) {
    try {
        work();
    } catch (const SQLite::Exception& error) {
        throw FatalError("The game cannot be saved to {}: {}. What was saved before is safe.", _path, error.what());
    }
}

void Database::Insert(RowReference row) {
    Write([&] { _connection->For(*row.Table).Insert(row.Object); });
}

void Database::InsertAll(std::span<const RowReference> rows) {
    Write([&] {
        // Rolls back on destruction unless committed: if the third of five rows fails, none of the
        // five is stored.
        SQLite::Transaction transaction(_connection->File);
        for (const RowReference& row : rows) {
            _connection->For(*row.Table).Insert(row.Object);
        }
        transaction.commit();
    });
}

void Database::Update(RowReference row) {
    Write([&] { _connection->For(*row.Table).Update(row.Object); });
}

void Database::Delete(RowReference row) {
    Write([&] { _connection->For(*row.Table).Delete(row.Object); });
}

void Database::Checkpoint() {
    Write([&] {
        // A passive checkpoint copies what it can from the write-ahead log into the database file
        // without waiting for other readers or writers, so part of the log may remain.
        const int result = sqlite3_wal_checkpoint_v2(_connection->File.getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                                     nullptr, nullptr);
        if (result != SQLITE_OK) {
            // The C function reports by code, so this raises the exception that `Write`
            // translates.
            throw SQLite::Exception(_connection->File.getHandle(), result);
        }
    });
}

} // namespace Vesperlock::Engine
