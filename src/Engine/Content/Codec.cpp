#include "Engine/Content/Codec.h"

#include <charconv>

namespace Vesperlock::Engine {
namespace {

std::span<const Node> Numbers(const Node& node, size_t least, size_t most, std::string_view form) {
    if (!node.IsList() || node.Items().size() < least || node.Items().size() > most) {
        node.Expected(form);
    }
    return node.Items();
}

/// "OutQuad" of "... [Value = Engine::Ease::OutQuad]"; empty for "... [Value = (Engine::Ease)30]".
std::string_view EnumeratorName(std::string_view signature) {
    signature.remove_suffix(1);
    const size_t separator = signature.find_last_of(":) ");
    return signature[separator] == ')' ? "" : signature.substr(separator + 1);
}

} // namespace

Vector2 Codec<Vector2>::Read(const Node& node, ReadContext& /*context*/) {
    const auto items = Numbers(node, 2, 2, "[x, y]");
    return {items[0].Float(), items[1].Float()};
}

Vector3 Codec<Vector3>::Read(const Node& node, ReadContext& /*context*/) {
    const auto items = Numbers(node, 2, 3, "[x, y] or [x, y, z]");
    return {items[0].Float(), items[1].Float(), items.size() == 3 ? items[2].Float() : 0};
}

Vector4 Codec<Vector4>::Read(const Node& node, ReadContext& /*context*/) {
    const auto items = Numbers(node, 4, 4, "a list of four numbers");
    return {items[0].Float(), items[1].Float(), items[2].Float(), items[3].Float()};
}

Vector2Int Codec<Vector2Int>::Read(const Node& node, ReadContext& /*context*/) {
    const auto items = Numbers(node, 2, 2, "[x, y]");
    return {items[0].Int(), items[1].Int()};
}

Color Codec<Color>::Read(const Node& node, ReadContext& /*context*/) {
    const auto color = node.IsScalar() ? ParseColor(node.Text()) : std::nullopt;
    if (!color) {
        node.Expected(R"(a colour in quotes, "#rrggbb" or "#rrggbbaa")");
    }
    return *color;
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    bits = text.size() == 7 ? bits << 8 | 0xff : bits;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

int Detail::ReadEnumerator(const Node& node, std::span<const char* const> signatures) {
    std::string choices;
    for (size_t value = 0; value < signatures.size(); ++value) {
        const std::string_view name = EnumeratorName(signatures[value]);
        if (name.empty()) {
            continue;
        }
        if (node.IsScalar() && node.Text() == name) {
            return static_cast<int>(value);
        }
        choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
    }
    node.Expected("one of " + choices);
}

} // namespace Vesperlock::Engine
