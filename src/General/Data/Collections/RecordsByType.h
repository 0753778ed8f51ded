#pragma once

#include <typeinfo>
#include <vector>

namespace Vesperlock::Engine {
class Object;
}

namespace Vesperlock::inline General::inline Data::inline Collections {

/// The index of a registry that holds one record of each concrete type.
class RecordsByType {
public:
    /// Raises an error when a record of that type is held already.
    void Add(Engine::Object& record);
    Engine::Object* Find(const std::type_info& type) const;

private:
    std::vector<Engine::Object*> _records;
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
