#pragma once

#include "Engine/Storage/Table.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace Vesperlock::Engine {

/// An SQLite file of row objects. A write that has returned outlives the process, and one that fails leaves the file
/// as it was. Every failure is a `FatalError` that names the file.
class Database {
public:
    /// Makes the file with the empty tables when there is none. A file that is damaged or lacks them is not changed.
    Database(std::string path, std::span<const Table* const> tables);
    ~Database();

    template <class Row>
    std::vector<Row> SelectAll() {
        std::vector<Row> rows;
        Select(Row::Table(), std::nullopt, [&]() -> void* { return &rows.emplace_back(); });
        return rows;
    }

    template <class Row>
    std::optional<Row> SelectFirst(int id) {
        std::optional<Row> row;
        Select(Row::Table(), id, [&]() -> void* { return &row.emplace(); });
        return row;
    }

    void Insert(RowReference row);
    /// All of them or none.
    void InsertAll(std::span<const RowReference> rows);
    /// It is no error when no row has that key.
    void Update(RowReference row);
    void Delete(RowReference row);
    /// Moves what the log holds into the file. It waits on the disk, so it belongs to a moment when a pause does not
    /// show; a write leaves it to this unless the log has grown very long.
    void Checkpoint();

private:
    struct Connection;

    void Select(const Table& table, std::optional<int> id, const std::function<void*()>& nextRow);

    template <class Work>
    void Write(const Work& work);

    std::string _path;
    std::unique_ptr<Connection> _connection;
};

} // namespace Vesperlock::Engine
