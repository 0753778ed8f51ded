#pragma once

#include "Engine/Content/Codec.h"
#include "Engine/Core/Layer.h"

namespace Vesperlock::Engine {

/// The object layer of that name: "Default", or one of those listed under `objects` in layers.yaml.
std::optional<Layer> FindLayer(std::string_view name);

template <>
struct Codec<Layer> {
    static Layer Read(const Node& node, ReadContext& context);
};

/// A list of layers.
template <>
struct Codec<LayerMask> {
    static LayerMask Read(const Node& node, ReadContext& context);
};

} // namespace Vesperlock::Engine
