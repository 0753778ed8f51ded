#pragma once

#include "Engine/Storage/Table.h"

#include <SQLiteCpp/Database.h>

#include <span>

namespace Vesperlock::Engine {

/// Opens a database for writing, after making it or checking that it is whole and has the tables.
SQLite::Database OpenDatabaseFile(const std::string& path, std::span<const Table* const> tables);

} // namespace Vesperlock::Engine
