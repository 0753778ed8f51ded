#pragma once

#include "Engine/Core/Error.h"
#include "General/Data/Collection.h"

#include <unordered_map>

namespace Vesperlock::inline General::inline Data::inline Collections {

/// A registry of content records that finds them by id and refuses a second record with the same id.
template <class TSelf, class TEntity, class TCollection = HashSet<TEntity*>>
class BaseDataCollection : public Collection<TSelf, TEntity, TCollection> {
    using Registry = Collection<TSelf, TEntity, TCollection>;

public:
    using Registry::Delete;

    void Add(TEntity* element) override {
        if (!_idMap.emplace(element->Id(), element).second) {
            throw Engine::Error("Element with id {0} already added to collection!", element->Id());
        }
        Registry::Add(element);
    }

    void Delete(TEntity* element, bool despawn) override {
        _idMap.erase(element->Id());
        Registry::Delete(element, despawn);
    }

    TEntity* GetElementById(int id) const {
        const auto found = _idMap.find(id);
        return found != _idMap.end() ? found->second : nullptr;
    }

private:
    std::unordered_map<int, TEntity*> _idMap;
};

} // namespace Vesperlock::inline General::inline Data::inline Collections
