#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Storage/Database.h"
#include "Engine/Storage/FolderLock.h"

namespace Vesperlock::Engine {

/// Keeps a database in the data folder open, and the folder to this run, for as long as its scene lives.
class SqlManager final : public Component {
public:
    static void Describe(Schema<SqlManager>& schema);

    void Open(std::span<const Table* const> tables);
    /// Raises an error unless it was opened.
    Engine::Database& Database();

private:
    std::string _fileName = "save.db";
    std::optional<FolderLock> _lock;
    std::optional<Engine::Database> _database;
};

} // namespace Vesperlock::Engine
