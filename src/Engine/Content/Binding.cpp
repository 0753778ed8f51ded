#include "Engine/Content/Binding.h"

#include "Engine/Content/ObjectSearch.h"
#include "Engine/Content/TypeRegistry.h"

namespace Vesperlock::Engine {
namespace {

Component* ComponentOf(const SceneObject& object, const ContentType& type) {
    for (const auto& component : object.Components()) {
        if (&TypeRegistry::Current().Of(*component) == &type) {
            return component.get();
        }
    }
    return nullptr;
}

} // namespace

void Binding::Invoke() const {
    if (Target) {
        TypeRegistry::Current().Of(*Target).Declared().CallAction(dynamic_cast<void*>(Target.Get()), Action);
    }
}

Binding Codec<Binding>::Read(const Node& node, ReadContext& context) {
    const std::string_view text = node.Text();
    const size_t colon = text.rfind(':');
    const std::string_view operation = colon == std::string_view::npos ? text : text.substr(colon + 1);
    const size_t dot = operation.rfind('.');
    const ContentType* type = TypeRegistry::Current().Find(operation.substr(0, dot));
    if (dot == std::string_view::npos || type == nullptr || !type->Declared().HasAction(operation.substr(dot + 1))) {
        node.Expected("an action that a component declares (Type.Action)");
    }

    const std::string what = fmt::format("an object with a {}", type->Name);
    const auto hasComponent = [type](const SceneObject& object) { return ComponentOf(object, *type) != nullptr; };
    const SceneObject& object = colon == std::string_view::npos ? FindNearestObject(hasComponent, what, node, context)
                                                                : FindNamedObject(text.substr(0, colon), node, context);
    if (!hasComponent(object)) {
        node.Expected(what);
    }
    return {.Target = ComponentOf(object, *type), .Action = std::string(operation.substr(dot + 1))};
}

} // namespace Vesperlock::Engine
