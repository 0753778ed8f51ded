/*
 * Takes the lock on the data folder before it opens the database inside, so that a second copy of
 * the game stops before it touches the save.
 */
#include "Engine/Storage/SqlManager.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"

#include <filesystem>

namespace Vesperlock::Engine {

void SqlManager::Describe(Schema<SqlManager>& schema) {
    schema.Field("fileName", &SqlManager::_fileName);
}

void SqlManager::Open(std::span<const Table* const> tables) {
    const std::string& folder = Application::Current().Environment().DataFolder;
    // Members are destroyed in reverse order, so the database closes before the folder is
    // released.
    _lock.emplace(folder);
    _database.emplace((std::filesystem::path(folder) / _fileName).string(), tables);
}

Database& SqlManager::Database() {
    if (!_database) {
        throw Error("The database {} is not open", _fileName);
    }
    return *_database;
}

} // namespace Vesperlock::Engine
