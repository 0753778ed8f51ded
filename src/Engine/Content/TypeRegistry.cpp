/*
 * Files content types under their name and their C++ type, so that a name in content and a live
 * object lead to the same entry. Insert fills both maps, and the second points into the first,
 * which holds because std::map never moves its elements.
 */
#include "Engine/Content/TypeRegistry.h"

#include "Engine/Core/RunState.h"
#include "Engine/Core/TypeName.h"

namespace Vesperlock::Engine {

void ContentType::Read(Object& object, const Node& node, ReadContext& context) const {
    // The cast gives the start of the complete object, whichever base the reference refers to.
    context.Try([&] { Declared().Read(dynamic_cast<void*>(&object), node, context); });
}

TypeRegistry& TypeRegistry::Current() {
    return RunState<TypeRegistry>();
}

const ContentType* TypeRegistry::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found != _byName.end() ? &found->second : nullptr;
}

const ContentType* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = _byIdentity.find(type);
    return found != _byIdentity.end() ? found->second : nullptr;
}

const ContentType& TypeRegistry::Of(const Object& object) const {
    const ContentType* type = Find(typeid(object));
    if (type == nullptr) {
        throw Error("The type of {} is not registered", object.ToString());
    }
    return *type;
}

void TypeRegistry::Insert(const std::type_info& identity, ContentType type) {
    if (type.Name.empty()) {
        type.Name = TypeName(identity);
    }
    // Copied rather than moved, because the error below still needs the name.
    const auto [place, isNew] = _byName.emplace(type.Name, type);
    if (!isNew) {
        throw Error("Two content types are named {}", type.Name);
    }
    _byIdentity.emplace(identity, &place->second);
}

} // namespace Vesperlock::Engine
