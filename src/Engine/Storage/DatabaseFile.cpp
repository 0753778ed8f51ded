#include "Engine/Storage/DatabaseFile.h"

#include "Engine/Core/Error.h"
#include "Engine/Storage/TableStatements.h"

#include <sqlite3.h>

#include <filesystem>

namespace Vesperlock::Engine {
namespace {

namespace fs = std::filesystem;

constexpr uintmax_t SmallestDatabase = 512;

void RemoveWithJournals(const std::string& path) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        fs::remove(path + suffix);
    }
}

/// Built under another name, so that a run killed halfway leaves no file that looks like a damaged save.
void Create(const std::string& path, std::span<const Table* const> tables) {
    const std::string draft = path + ".new";
    RemoveWithJournals(draft);
    {
        SQLite::Database database(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("begin");
        for (const Table* table : tables) {
            TableStatements::CreateTable(database, *table);
        }
        database.exec("commit");
    }
    // The log of a save that was deleted must not be played into the new one.
    RemoveWithJournals(path);
    fs::rename(draft, path);
}

void Verify(SQLite::Database& database, std::span<const Table* const> tables) {
    if (database.execAndGet("pragma integrity_check(1)").getString() != "ok") {
        throw Error("the file is damaged");
    }
    for (const Table* table : tables) {
        const TableStatements prepared(database, *table);
    }
    if (sqlite3_db_readonly(database.getHandle(), "main") != 0) {
        throw Error("the file is write-protected");
    }
}

void KeepLogOnClose(const SQLite::Database& database, bool keep) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

SQLite::Database Open(const std::string& path, std::span<const Table* const> tables) {
    // SQLite would take an empty file for a new database, and delete its log.
    if (fs::file_size(path) < SmallestDatabase) {
        throw Error("the file is not a database");
    }
    const bool hasLog = fs::exists(path + "-wal");
    SQLite::Database database(path, SQLite::OPEN_READWRITE);
    // Only this game opens its save, so the log's index can live in memory: kept in a shared file instead, a page of it
    // that the disk is busy writing out would hold the game up in the middle of a frame.
    database.exec("pragma locking_mode=exclusive");
    // Closing writes the log into the file, which must not happen to one that is refused.
    KeepLogOnClose(database, hasLog);
    Verify(database, tables);
    KeepLogOnClose(database, false);
    // Moving the log into the file waits on the disk, so it is left to `Database::Checkpoint` unless the log grows
    // very long.
    database.exec("pragma journal_mode=wal; pragma synchronous=normal; pragma wal_autocheckpoint=10000");
    return database;
}

std::string ReasonOf(const std::runtime_error& error) {
    const auto* ofSystem = dynamic_cast<const std::system_error*>(&error);
    return ofSystem != nullptr ? ofSystem->code().message() : error.what();
}

} // namespace

SQLite::Database OpenDatabaseFile(const std::string& path, std::span<const Table* const> tables) {
    try {
        if (!fs::exists(fs::symlink_status(path))) {
            Create(path, tables);
        }
    } catch (const std::runtime_error& error) {
        throw FatalError("The saved game {} cannot be created: {}.", path, ReasonOf(error));
    }
    try {
        return Open(path, tables);
    } catch (const std::runtime_error& error) {
        throw FatalError("The saved game {} cannot be loaded: {}. It has been left as it is.", path, ReasonOf(error));
    }
}

} // namespace Vesperlock::Engine
