/*
 * Resolves references in content to live objects or assets, leaving the search by name to
 * `FindNamedObject` and assets to the store.
 */
#include "Engine/Content/References.h"

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/ObjectSearch.h"
#include "Engine/Core/TypeName.h"

namespace Vesperlock::Engine::Detail {

Object& ReadObjectReference(const Node& node, TypeTest expected, const ReadContext& context) {
    SceneObject& object = FindNamedObject(node.Text(), node, context);
    // The order matters for a type that several candidates pass: the object comes before its
    // transform, the transform before the components, and the first of two matching components
    // wins.
    if (expected.Accepts(object)) {
        return object;
    }
    if (expected.Accepts(object.Transform())) {
        return object.Transform();
    }
    for (const auto& component : object.Components()) {
        if (expected.Accepts(*component)) {
            return *component;
        }
    }
    node.Expected(fmt::format("an object with a {}", TypeName(*expected.Type)));
}

Asset& ReadAssetReference(const Node& node, TypeTest expected, ReadContext& context) {
    return AssetStore::Current().Read(node, expected, context);
}

} // namespace Vesperlock::Engine::Detail
