#include "Engine/Content/Layers.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/RunState.h"

#include <algorithm>

namespace Vesperlock::Engine {
namespace {

constexpr std::string_view LayersFile = "layers.yaml";

struct LayerNames {
    std::vector<std::string> All{"Default"};

    LayerNames() {
        if (!ContentFiles::Locate(LayersFile)) {
            return;
        }
        const Node names = ContentFiles::ReadYaml(LayersFile).At("objects");
        if (names.Items().size() >= LayerMask::Capacity) {
            names.Expected(fmt::format("fewer than {} layers", LayerMask::Capacity));
        }
        for (const Node& name : names.Items()) {
            All.push_back(name.Text());
        }
    }
};

} // namespace

std::optional<Layer> FindLayer(std::string_view name) {
    const auto& names = RunState<LayerNames>().All;
    const auto found = std::ranges::find(names, name);
    return found != names.end() ? std::optional(static_cast<Layer>(found - names.begin())) : std::nullopt;
}

Layer Codec<Layer>::Read(const Node& node, ReadContext& /*context*/) {
    const auto layer = FindLayer(node.Text());
    if (!layer) {
        node.Expected(fmt::format("an object layer of {}", LayersFile));
    }
    return *layer;
}

LayerMask Codec<LayerMask>::Read(const Node& node, ReadContext& context) {
    LayerMask mask{.Bits = 0};
    for (const Layer layer : ReadValue<std::vector<Layer>>(node, context)) {
        mask.Bits |= LayerMask::Of(layer).Bits;
    }
    return mask;
}

} // namespace Vesperlock::Engine
