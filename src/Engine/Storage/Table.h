#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vesperlock::Engine {

/// One column of a table, and where a row object keeps its value. Exactly one of the two accessors is set.
struct Column {
    std::string_view Name;
    int& (*Integer)(void* row) = nullptr;
    std::string& (*Text)(void* row) = nullptr;

    template <auto Member>
    static Column Of(std::string_view name) {
        return For<Member>(name, Member);
    }

private:
    template <auto Member, class Row>
    static Column For(std::string_view name, int Row::* /*member*/) {
        return {.Name = name, .Integer = [](void* row) -> int& { return static_cast<Row*>(row)->*Member; }};
    }

    template <auto Member, class Row>
    static Column For(std::string_view name, std::string Row::* /*member*/) {
        return {.Name = name, .Text = [](void* row) -> std::string& { return static_cast<Row*>(row)->*Member; }};
    }
};

/// How a row type is stored; the type offers it as `static const Table& Table()`. The first column is the integer key.
struct Table {
    std::string_view Name;
    std::vector<Column> Columns;
};

/// A row object of any type.
struct RowReference {
    template <class Row>
        requires requires { Row::Table(); }
    RowReference(Row& row) : Table(&Row::Table()), Object(&row) {}

    const Engine::Table* Table;
    void* Object;
};

} // namespace Vesperlock::Engine
