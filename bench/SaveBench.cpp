/*
 * Compares two ways of changing an item's count: Bare runs a prepared SQLite update on a one-row
 * table, and Write goes through the game's item data with its managers loaded from a small scene.
 */
#include "Engine/Content/Scenes.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/RuleTypes.h"
#include "Support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace Vesperlock::Bench {
namespace {

void Bare(benchmark::State& state) {
    const Tests::TemporaryFolder folder;
    sqlite3* database = nullptr;
    sqlite3_open((folder.Path() + "/save.db").c_str(), &database);
    // With a write-ahead log and normal synchronisation a commit is appended to the log without
    // waiting for the disk each time.
    sqlite3_exec(database,
                 "pragma journal_mode=wal; pragma synchronous=normal;"
                 "create table Items (Id integer primary key, Count integer); insert into Items values (0, 0)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(database, "update Items set Count=?2 where Id=?1", -1, &update, nullptr);
    int count = 0;
    for ([[maybe_unused]] auto iteration : state) {
        sqlite3_bind_int(update, 1, 0);
        sqlite3_bind_int(update, 2, ++count);
        // No transaction is open, so each step commits on its own.
        if (sqlite3_step(update) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(database));
            break;
        }
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        sqlite3_reset(update);
    }
    // sqlite3_close fails with a busy error while a statement is still open, so this comes first.
    sqlite3_finalize(update);
    sqlite3_close(database);
}

void Write(benchmark::State& state) {
    const Tests::TemporaryFolder folder;
    folder.Write("scenes/save.yaml",
                 "- {name: Save, SignalsManager: {}, SqlManager: {}, DatabaseManager: {sqlManager: .}}");
    Engine::Application application({.ContentFolders = {folder.Path()}, .DataFolder = folder.Path()});
    // The scene names its components by type, so the types are added before it is loaded.
    AddRuleTypes(Engine::TypeRegistry::Current());
    Engine::Scenes::Load({"save"}).Result();
    SystemItemData coins;
    coins.LoadDynamicData();
    DatabaseManager::Instance().InsertScheduledRecords();
    for ([[maybe_unused]] auto iteration : state) {
        coins.ChangeCount(1, "Collected from a location's drop");
    }
}

BENCHMARK(Bare)->Name("Save/Bare");
BENCHMARK(Write)->Name("Save/Write");

} // namespace
} // namespace Vesperlock::Bench
