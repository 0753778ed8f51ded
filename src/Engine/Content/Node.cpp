#include "Engine/Content/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vesperlock::Engine {
namespace {

template <class Number>
bool Parse(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end;
}

const std::shared_ptr<const Node::Data>& Nothing() {
    static const auto nothing = std::make_shared<const Node::Data>();
    return nothing;
}

} // namespace

Node::Node() : _data(Nothing()) {}

Node::Node(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

bool Node::IsNull() const {
    return _data->Kind == Kind::Null;
}

bool Node::IsScalar() const {
    return _data->Kind == Kind::Scalar;
}

bool Node::IsList() const {
    return _data->Kind == Kind::List;
}

bool Node::IsMap() const {
    return _data->Kind == Kind::Map;
}

SourceLocation Node::Location() const {
    return {.File = _data->File ? *_data->File : "", .Line = _data->Line};
}

const std::string& Node::Tag() const {
    return _data->Tag;
}

const std::string& Node::Text() const {
    if (!IsScalar()) {
        Expected("a text");
    }
    return _data->Text;
}

int Node::Int() const {
    int number = 0;
    if (!IsScalar() || !Parse(_data->Text, number)) {
        Expected("a whole number");
    }
    return number;
}

float Node::Float() const {
    float number = 0;
    if (!IsScalar() || !Parse(_data->Text, number) || !std::isfinite(number)) {
        Expected("a number");
    }
    return number;
}

bool Node::Bool() const {
    if (!IsScalar() || (_data->Text != "true" && _data->Text != "false")) {
        Expected("true or false");
    }
    return _data->Text == "true";
}

std::span<const Node> Node::Items() const {
    if (!IsList() && !IsNull()) {
        Expected("a list");
    }
    return _data->Items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (!IsMap() && !IsNull()) {
        Expected("a map");
    }
    return _data->Entries;
}

const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.Key.Text() == key) {
            return &entry.Value;
        }
    }
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    if (value == nullptr) {
        Fail(fmt::format("expected the key '{}'", key));
    }
    return *value;
}

Node Node::MergedWith(const Node& over) const {
    if (!IsMap() || !over.IsMap() || (!over.Tag().empty() && over.Tag() != Tag())) {
        return over;
    }
    Data merged{.Kind = Kind::Map, .File = over._data->File, .Line = over._data->Line, .Tag = Tag()};
    merged.Entries = _data->Entries;
    for (const Entry& entry : over.Entries()) {
        const auto same = std::ranges::find(merged.Entries, entry.Key.Text(),
                                            [](const Entry& other) -> const auto& { return other.Key.Text(); });
        if (same == merged.Entries.end()) {
            merged.Entries.push_back(entry);
        } else {
            same->Value = same->Value.MergedWith(entry.Value);
        }
    }
    return Node(std::move(merged));
}

void Node::Expected(std::string_view what) const {
    Fail(fmt::format("expected {}, found {}", what, Description()));
}

void Node::Fail(std::string message) const {
    throw ContentError(Location(), std::move(message));
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.Key.Text()) == keys.end()) {
            entry.Key.Expected(fmt::format("one of the keys {}", fmt::join(keys, ", ")));
        }
    }
}

std::string Node::Description() const {
    switch (_data->Kind) {
    case Kind::Scalar:
        return fmt::format("'{}'", _data->Text);
    case Kind::List:
        return fmt::format("a list of {}", _data->Items.size());
    case Kind::Map:
        return "a map";
    case Kind::Null:
        break;
    }
    return "nothing";
}

} // namespace Vesperlock::Engine
