#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace Vesperlock::inline General::inline Data {

/// Owns the plain records of one registry, and keeps those not in use on one stack per concrete type.
class RecordPool {
public:
    template <class T>
    T* Create() {
        return static_cast<T*>(_owned.emplace_back(std::make_shared<T>()).get());
    }

    /// The record of exactly that type that was put back last; null when there is none.
    void* Take(const std::type_info& type);
    void PutBack(const std::type_info& type, void* record);

private:
    struct Stack {
        const std::type_info* Type;
        std::vector<void*> Records;
    };

    std::vector<void*>& StackOf(const std::type_info& type);

    std::vector<std::shared_ptr<void>> _owned;
    std::vector<Stack> _stacks;
};

} // namespace Vesperlock::inline General::inline Data
