/*
 * Turns a table's description into SQL once, then runs the prepared statements on row objects that
 * it knows only as untyped pointers and column accessors. A parameter's number is its column's
 * place in the table, so one binding loop serves insert, update and delete. Reading goes the other
 * way, from named result columns into rows that the caller supplies.
 */
#include "Engine/Storage/TableStatements.h"

#include "Engine/Core/Saturate.h"

#include <fmt/core.h>

namespace Vesperlock::Engine {
namespace {

/// Joins the columns from `first` on. In the pattern, {0} is a column's name, {1} its parameter and {2} its type.
std::string Join(const Table& table, std::string_view pattern, size_t first = 0) {
    std::string text;
    for (size_t index = first; index < table.Columns.size(); ++index) {
        const Column& column = table.Columns[index];
        text += index > first ? ", " : "";
        // For the columns id, name and gold, the pattern "{0}=?{1}" from 1 on gives "name=?2,
        // gold=?3". The key is skipped but still counted, which leaves ?1 free for it.
        text += fmt::format(fmt::runtime(pattern), column.Name, index + 1, column.Text != nullptr ? "text" : "integer");
    }
    return text;
}

std::string_view KeyOf(const Table& table) {
    return table.Columns.front().Name;
}

} // namespace

void TableStatements::CreateTable(SQLite::Database& database, const Table& table) {
    database.exec(fmt::format("create table {} ({} integer primary key, {})", table.Name, KeyOf(table),
                              Join(table, "{0} {2}", 1)));
}

// The table is kept by reference and must outlive the statements.
TableStatements::TableStatements(SQLite::Database& database, const Table& table)
    : _table(table), _selectAll(database, fmt::format("select * from {}", table.Name)),
      _selectOne(database, fmt::format("select * from {} where {}=?1", table.Name, KeyOf(table))),
      _insert(database,
              fmt::format("insert into {} ({}) values ({})", table.Name, Join(table, "{0}"), Join(table, "?{1}"))),
      _update(database,
              fmt::format("update {} set {} where {}=?1", table.Name, Join(table, "{0}=?{1}", 1), KeyOf(table))),
      _delete(database, fmt::format("delete from {} where {}=?1", table.Name, KeyOf(table))) {}

void TableStatements::Select(std::optional<int> id, const std::function<void*()>& nextRow) {
    SQLite::Statement& statement = id ? _selectOne : _selectAll;
    // An earlier run that threw may have left the statement halfway; this rewinds it without
    // raising that error again.
    statement.tryReset();
    if (id) {
        statement.bind(1, *id);
    }
    while (statement.executeStep()) {
        // A row is asked for only once there is one to read, so an unknown key leaves the caller
        // with nothing. The pointer is not used after the next request, which may move the rows.
        ReadRow(statement, nextRow());
        if (id) {
            break;
        }
    }
    statement.reset();
}

void TableStatements::ReadRow(const SQLite::Statement& statement, void* row) const {
    for (const Column& column : _table.Columns) {
        // "select *" gives the columns in the file's order, which may differ from the table's,
        // hence the lookup by name.
        const SQLite::Column value = statement.getColumn(std::string(column.Name).c_str());
        if (column.Text != nullptr) {
            column.Text(row) = value.getString();
        } else {
            column.Integer(row) = Saturate(value.getInt64());
        }
    }
}

void TableStatements::Execute(SQLite::Statement& statement, void* row) const {
    statement.tryReset();
    // The count is the highest parameter number in the text. Delete has only ?1 and so binds just
    // the key.
    for (int index = 0; index < statement.getBindParameterCount(); ++index) {
        const Column& column = _table.Columns[index];
        if (column.Text != nullptr) {
            statement.bind(index + 1, column.Text(row));
        } else {
            statement.bind(index + 1, column.Integer(row));
        }
    }
    statement.exec();
}

} // namespace Vesperlock::Engine
