#pragma once

#include "Engine/Content/ContentError.h"

#include <memory>
#include <span>
#include <string_view>

namespace Vesperlock::Engine {

/// A value of a content file, which knows where it was written. Immutable and cheap to copy.
/// Asking for the wrong kind of value raises a `ContentError` that says where and what was expected.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;
    struct Data;

    /// Nothing, written nowhere.
    Node();
    explicit Node(Data data);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    SourceLocation Location() const;
    /// The type written before the value: "Hat" for `!Hat {id: 3}`.
    const std::string& Tag() const;

    const std::string& Text() const;
    int Int() const;
    /// Always finite.
    float Float() const;
    bool Bool() const;
    /// Null counts as an empty list, and as an empty map.
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;
    const Node* Find(std::string_view key) const;
    const Node& At(std::string_view key) const;

    /// This value with another laid over it: maps are merged key by key, anything else is replaced.
    Node MergedWith(const Node& over) const;

    /// Raises "expected ..., found ...".
    [[noreturn]] void Expected(std::string_view what) const;
    [[noreturn]] void Fail(std::string message) const;
    /// Raises an error for the first key that is not among these.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

private:
    std::string Description() const;

    std::shared_ptr<const Data> _data;
};

struct Node::Entry {
    Node Key;
    Node Value;
};

struct Node::Data {
    Node::Kind Kind = Kind::Null;
    std::shared_ptr<const std::string> File;
    int Line = 0;
    std::string Tag;
    std::string Text;
    std::vector<Node> Items;
    std::vector<Entry> Entries;
};

} // namespace Vesperlock::Engine
