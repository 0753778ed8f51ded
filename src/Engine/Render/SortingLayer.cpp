/*
 * Turns the name of a sorting layer into its distance from "Default" in the layers file, for
 * content and other callers. Each lookup of another name reads the file anew.
 */
#include "Engine/Render/SortingLayer.h"

#include "Engine/Content/ContentFiles.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

constexpr std::string_view LayersFile = "layers.yaml";
constexpr std::string_view DefaultName = "Default";

} // namespace

std::optional<SortingLayer> FindSortingLayer(std::string_view name) {
    // Default is known without the file, so content that has no layers file can still use it.
    if (name == DefaultName) {
        return SortingLayer::Default;
    }
    if (!ContentFiles::Locate(LayersFile)) {
        return std::nullopt;
    }
    const Node list = ContentFiles::ReadYaml(LayersFile).At("sorting");
    const auto names = list.Items();
    const auto origin = std::ranges::find(names, DefaultName, &Node::Text);
    if (origin == names.end()) {
        list.Expected("a list that holds Default");
    }
    const auto found = std::ranges::find(names, name, &Node::Text);
    // In the list Back, Default, Front, Back becomes -1 and Front 1.
    return found != names.end() ? std::optional(static_cast<SortingLayer>(found - origin)) : std::nullopt;
}

SortingLayer Codec<SortingLayer>::Read(const Node& node, ReadContext& /*context*/) {
    const auto layer = FindSortingLayer(node.Text());
    if (!layer) {
        node.Expected(fmt::format("a sorting layer of {}", LayersFile));
    }
    return *layer;
}

} // namespace Vesperlock::Engine
