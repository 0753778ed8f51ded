#pragma once

#include "Engine/Content/Codec.h"

namespace Vesperlock::Engine {

/// A place in the list `sorting` of layers.yaml, counted from "Default". Later layers are drawn over earlier ones.
enum class SortingLayer : int { Default };

std::optional<SortingLayer> FindSortingLayer(std::string_view name);

template <>
struct Codec<SortingLayer> {
    static SortingLayer Read(const Node& node, ReadContext& context);
};

} // namespace Vesperlock::Engine
