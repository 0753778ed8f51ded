/*
 * Builds a tree of nodes from libyaml's event stream by recursive descent. Parser holds one event
 * at a time: Next replaces it, and ReadValue expects the event that opens a value and leaves the
 * one that ends it. Anchored values are stored once complete, and aliases hand them out again.
 * Count runs alongside and ends the parse with a ContentError once the document grows too large or
 * too deep.
 */
#include "Engine/Content/Yaml.h"

#include <yaml.h>

#include <unordered_map>
#include <unordered_set>

namespace Vesperlock::Engine {
namespace {

// Far beyond any real file; they keep a hostile one from exhausting the stack or, through aliases, the memory.
constexpr int MaxDepth = 64;
constexpr size_t MaxValues = 1'000'000;

std::string ToString(const yaml_char_t* text) {
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

class Parser {
public:
    Parser(std::string_view text, std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {
        yaml_parser_initialize(&_parser);
        // A default string_view has a null data pointer, which libyaml does not accept even with
        // length zero.
        const char* input = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const yaml_char_t*>(input), text.size());
    }

    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    ~Parser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    // The text "a: 1" arrives as stream start, document start, mapping start, two scalars, mapping
    // end, document end and stream end. Text without a document goes straight from stream start to
    // stream end and gives a Null node.
    Node ReadDocument() {
        Next();
        if (Next() == YAML_STREAM_END_EVENT) {
            return Node(Begin(Node::Kind::Null, nullptr));
        }
        Next();
        Node root = ReadValue(0);
        Next();
        if (Next() != YAML_STREAM_END_EVENT) {
            Fail("expected one document, found another");
        }
        return root;
    }

private:
    // What an alias costs: Size counts the value and everything in it, Height the levels beneath
    // it.
    struct Anchor {
        Node Value;
        size_t Size;
        int Height;
    };

    yaml_event_type_t Next() {
        // Frees the previous event's strings, so anything needed from them must be copied before
        // Next is called. The zeroed event of the first call holds nothing to free.
        yaml_event_delete(&_event);
        if (yaml_parser_parse(&_parser, &_event) == 0) {
            // No event exists after a failure, so the position comes from the parser. libyaml
            // counts lines from zero.
            const int line = static_cast<int>(_parser.problem_mark.line) + 1;
            throw ContentError({*_file, line},
                               fmt::format("malformed YAML: {}", _parser.problem != nullptr ? _parser.problem : "?"));
        }
        return _event.type;
    }

    int Line() const { return static_cast<int>(_event.start_mark.line) + 1; }

    [[noreturn]] void Fail(std::string message) const { throw ContentError({*_file, Line()}, std::move(message)); }

    // The root has depth 0, so depth 64 still passes and 65 fails. ReadValue calls this before it
    // descends, which bounds the recursion.
    void Count(size_t values, int depth) {
        _values += values;
        _deepest = std::max(_deepest, depth);
        if (_values > MaxValues || depth > MaxDepth) {
            Fail(fmt::format("expected at most {} values, nested at most {} deep", MaxValues, MaxDepth));
        }
    }

    // Reads the line and the tag from the current event, so it must run before Next. The tag
    // "!Sword" becomes "Sword".
    Node::Data Begin(Node::Kind kind, const yaml_char_t* tag) const {
        const std::string name = ToString(tag);
        return {.Kind = kind, .File = _file, .Line = Line(), .Tag = name.starts_with('!') ? name.substr(1) : name};
    }

    Node ReadValue(int depth) {
        if (_event.type == YAML_ALIAS_EVENT) {
            return ReadAlias(depth);
        }
        const std::string anchor = AnchorName();
        const size_t valuesBefore = _values;
        // Starting again from zero makes _deepest measure this value alone; the maximum further
        // down puts the outer measure back. For "a: &x [1, [2]]" the list is at depth 1 and holds
        // 4 values, the deepest at depth 3, so x gets Size 4 and Height 2.
        const int deepestBefore = std::exchange(_deepest, 0);
        Count(1, depth);
        // Scalar, list and map are the only kinds left once aliases are dealt with, so the last
        // branch needs no test.
        Node value = _event.type == YAML_SCALAR_EVENT           ? ReadScalar()
                     : _event.type == YAML_SEQUENCE_START_EVENT ? ReadList(depth)
                                                                : ReadMap(depth);
        // Stored only after the value is complete, so a value cannot contain itself through an
        // alias. An anchor name used again replaces the earlier one for the aliases that follow.
        if (!anchor.empty()) {
            _anchors.insert_or_assign(anchor, Anchor{value, _values - valuesBefore, _deepest - depth});
        }
        _deepest = std::max(_deepest, deepestBefore);
        return value;
    }

    std::string AnchorName() const {
        if (_event.type == YAML_SCALAR_EVENT) {
            return ToString(_event.data.scalar.anchor);
        }
        return ToString(_event.type == YAML_SEQUENCE_START_EVENT ? _event.data.sequence_start.anchor
                                                                 : _event.data.mapping_start.anchor);
    }

    Node ReadAlias(int depth) {
        const std::string name = ToString(_event.data.alias.anchor);
        const auto anchor = _anchors.find(name);
        if (anchor == _anchors.end()) {
            Fail(fmt::format("expected an anchor written earlier, found '{}'", name));
        }
        // An alias counts as if its value were written out again. With an anchor of 1,000 values,
        // 1,000 aliases add a million, which together with the original exceeds the limit.
        Count(anchor->second.Size, depth + anchor->second.Height);
        return anchor->second.Value;
    }

    Node ReadScalar() const {
        const auto& scalar = _event.data.scalar;
        Node::Data data = Begin(Node::Kind::Scalar, scalar.tag);
        // Taken by length, since an escaped scalar may contain a zero byte.
        data.Text.assign(reinterpret_cast<const char*>(scalar.value), scalar.length);
        // Only plain text can mean null: a key with nothing after it gives Null, while a quoted
        // "null" or "" stays a scalar.
        if (scalar.style == YAML_PLAIN_SCALAR_STYLE && (data.Text.empty() || data.Text == "~" || data.Text == "null")) {
            data.Kind = Node::Kind::Null;
        }
        return Node(std::move(data));
    }

    Node ReadList(int depth) {
        Node::Data data = Begin(Node::Kind::List, _event.data.sequence_start.tag);
        while (Next() != YAML_SEQUENCE_END_EVENT) {
            data.Items.push_back(ReadValue(depth + 1));
        }
        return Node(std::move(data));
    }

    Node ReadMap(int depth) {
        Node::Data data = Begin(Node::Kind::Map, _event.data.mapping_start.tag);
        std::unordered_set<std::string_view> keys;
        while (Next() != YAML_MAPPING_END_EVENT) {
            Node key = ReadValue(depth + 1);
            if (!keys.insert(key.Text()).second) {
                key.Fail(fmt::format("expected each key once, found '{}' again", key.Text()));
            }
            Next();
            data.Entries.push_back({std::move(key), ReadValue(depth + 1)});
        }
        return Node(std::move(data));
    }

    std::shared_ptr<const std::string> _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::unordered_map<std::string, Anchor> _anchors;
    size_t _values = 0;
    int _deepest = 0;
};

} // namespace

Node ParseYaml(std::string_view text, std::string file) {
    return Parser(text, std::move(file)).ReadDocument();
}

} // namespace Vesperlock::Engine
