/*
 * Hands out unused records by concrete type, last in first out; the stacks hold bare pointers
 * while `_owned` keeps the records alive.
 */
#include "General/Data/RecordPool.h"

namespace Vesperlock::inline General::inline Data {

void* RecordPool::Take(const std::type_info& type) {
    auto& stack = StackOf(type);
    if (stack.empty()) {
        return nullptr;
    }
    void* record = stack.back();
    stack.pop_back();
    return record;
}

void RecordPool::PutBack(const std::type_info& type, void* record) {
    StackOf(type).push_back(record);
}

// Adds an empty stack for a type not seen before. Use the returned reference at once, as a later
// addition may move the stacks.
std::vector<void*>& RecordPool::StackOf(const std::type_info& type) {
    for (Stack& stack : _stacks) {
        if (*stack.Type == type) {
            return stack.Records;
        }
    }
    _stacks.push_back({.Type = &type});
    return _stacks.back().Records;
}

} // namespace Vesperlock::inline General::inline Data
