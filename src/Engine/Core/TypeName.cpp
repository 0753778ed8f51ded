/*
 * Demangles a type's name and writes it with dots; the short name is cut from the full one.
 */
#include "Engine/Core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Vesperlock::Engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Template arguments go first, as dots inside them would mislead rfind: "A.Box<B.C>" gives
    // "Box". Without a dot, npos + 1 is 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

} // namespace Vesperlock::Engine
