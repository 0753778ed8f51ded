#include "Engine/Content/Instantiate.h"

#include "Engine/Content/TypeRegistry.h"

#include <unordered_map>

namespace Vesperlock::Engine {

class CopyMap : public std::unordered_map<const Object*, Object*> {};

namespace {

std::unique_ptr<Component> CopyComponent(Component& original) {
    const ContentType& type = TypeRegistry::Current().Of(original);
    std::unique_ptr<Component> copy(static_cast<Component*>(type.Create().release()));
    type.Declared().Copy(dynamic_cast<void*>(&original), dynamic_cast<void*>(copy.get()));
    return copy;
}

std::unique_ptr<SceneObject> CopyTree(const SceneObject& original, CopyMap& copies) {
    auto copy = std::make_unique<SceneObject>(original.Name(), original.Transform().Clone());
    copy->SetActive(original.IsSwitchedOn());
    copy->SetLayer(original.OwnLayer());
    copies[&original] = copy.get();
    copies[&original.Transform()] = &copy->Transform();
    for (const auto& component : original.Components()) {
        Component& added = copy->AddComponent(CopyComponent(*component));
        added.SetEnabled(component->IsEnabled());
        copies[component.get()] = &added;
    }
    for (const auto& child : original.Children()) {
        copy->Adopt(CopyTree(*child, copies));
    }
    return copy;
}

} // namespace

Object* Detail::CopyOf(const Object& original, const CopyMap& copies) {
    const auto found = copies.find(&original);
    return found != copies.end() ? found->second : nullptr;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject& parent) {
    CopyMap copies;
    auto copy = CopyTree(original, copies);
    for (Component* component : copy->FindComponentsInChildren<Component>()) {
        TypeRegistry::Current().Of(*component).Declared().Remap(dynamic_cast<void*>(component), copies);
    }
    return parent.Adopt(std::move(copy));
}

} // namespace Vesperlock::Engine
