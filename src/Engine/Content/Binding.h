#pragma once

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"

namespace Vesperlock::Engine {

/// An operation of a component that content has tied to an event. Written "Type.Action", for the nearest component of
/// that type, or "Object:Type.Action".
struct Binding {
    Handle<Component> Target;
    std::string Action;

    /// Does nothing once the component is gone.
    void Invoke() const;
};

template <>
struct Codec<Binding> {
    static Binding Read(const Node& node, ReadContext& context);
    static void Remap(Binding& binding, const CopyMap& copies) { RemapValue(binding.Target, copies); }
};

} // namespace Vesperlock::Engine
