#pragma once

#include "Engine/Content/Node.h"
#include "Engine/Content/ReadContext.h"
#include "Engine/Core/Math.h"

#include <array>
#include <optional>
#include <utility>

namespace Vesperlock::Engine {

class CopyMap;

/// How a type of field is written in content. A specialisation has
///
///     static T Read(const Node& node, ReadContext& context);
///
/// and may have `static constexpr bool IsReference = true` (the field is required unless declared optional, and null
/// leaves it empty) and `static void Remap(T& value, const CopyMap& copies)` (it points at objects of a template).
template <class T>
struct Codec;

template <class T>
concept ReferenceValue = Codec<T>::IsReference;

template <class T>
T ReadValue(const Node& node, ReadContext& context) {
    return Codec<T>::Read(node, context);
}

template <class T>
void RemapValue(T& value, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Remap(value, copies); }) {
        Codec<T>::Remap(value, copies);
    }
}

template <>
struct Codec<bool> {
    static bool Read(const Node& node, ReadContext& /*context*/) { return node.Bool(); }
};

template <>
struct Codec<int> {
    static int Read(const Node& node, ReadContext& /*context*/) { return node.Int(); }
};

template <>
struct Codec<float> {
    static float Read(const Node& node, ReadContext& /*context*/) { return node.Float(); }
};

template <>
struct Codec<std::string> {
    static std::string Read(const Node& node, ReadContext& /*context*/) { return node.Text(); }
};

/// `[x, y]`
template <>
struct Codec<Vector2> {
    static Vector2 Read(const Node& node, ReadContext& context);
};

/// `[x, y]` or `[x, y, z]`
template <>
struct Codec<Vector3> {
    static Vector3 Read(const Node& node, ReadContext& context);
};

template <>
struct Codec<Vector4> {
    static Vector4 Read(const Node& node, ReadContext& context);
};

template <>
struct Codec<Vector2Int> {
    static Vector2Int Read(const Node& node, ReadContext& context);
};

/// `"#rrggbb"` or `"#rrggbbaa"`
template <>
struct Codec<Color> {
    static Color Read(const Node& node, ReadContext& context);
};

std::optional<Color> ParseColor(std::string_view text);

namespace Detail {

/// The compiler spells the enumerator out at the end of this function's signature.
template <auto Value>
constexpr const char* Signature() {
    return __PRETTY_FUNCTION__;
}

int ReadEnumerator(const Node& node, std::span<const char* const> signatures);

} // namespace Detail

/// An enumeration with values from 0 to 31, written by the enumerators' names.
template <class Enum>
    requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static Enum Read(const Node& node, ReadContext& /*context*/) {
        constexpr auto Signatures = []<int... Values>(std::integer_sequence<int, Values...>) {
            return std::array{Detail::Signature<static_cast<Enum>(Values)>()...};
        }(std::make_integer_sequence<int, 32>());
        return static_cast<Enum>(Detail::ReadEnumerator(node, Signatures));
    }
};

/// A list; a single plain value may be written without brackets.
template <class T>
struct Codec<std::vector<T>> {
    static std::vector<T> Read(const Node& node, ReadContext& context) {
        std::vector<T> values;
        for (const Node& item : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
            context.Try([&] { values.push_back(ReadValue<T>(item, context)); });
        }
        return values;
    }

    static void Remap(std::vector<T>& values, const CopyMap& copies) {
        for (T& value : values) {
            RemapValue(value, copies);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static std::optional<T> Read(const Node& node, ReadContext& context) {
        return node.IsNull() ? std::nullopt : std::optional(ReadValue<T>(node, context));
    }

    static void Remap(std::optional<T>& value, const CopyMap& copies) {
        if (value) {
            RemapValue(*value, copies);
        }
    }
};

template <class T>
struct Named {
    std::string Name;
    T Value;
};

/// A map with keys of the author's choice, in the order they were written.
template <class T>
struct Codec<std::vector<Named<T>>> {
    static std::vector<Named<T>> Read(const Node& node, ReadContext& context) {
        std::vector<Named<T>> values;
        for (const Node::Entry& entry : node.Entries()) {
            context.Try([&] { values.push_back({entry.Key.Text(), ReadValue<T>(entry.Value, context)}); });
        }
        return values;
    }

    static void Remap(std::vector<Named<T>>& values, const CopyMap& copies) {
        for (Named<T>& named : values) {
            RemapValue(named.Value, copies);
        }
    }
};

} // namespace Vesperlock::Engine
