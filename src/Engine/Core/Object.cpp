#include "Engine/Core/Object.h"

#include "Engine/Core/TypeName.h"

#include <deque>
#include <vector>

namespace Vesperlock::Engine {
namespace {

/// One counter per living object, raised when the object dies and then lent to another.
class Generations {
public:
    uint64_t* Take() {
        if (_free.empty()) {
            return &_counters.emplace_back();
        }
        uint64_t* counter = _free.back();
        _free.pop_back();
        return counter;
    }

    void Retire(uint64_t* counter) {
        ++*counter;
        _free.push_back(counter);
    }

private:
    std::deque<uint64_t> _counters;
    std::vector<uint64_t*> _free;
};

/// Never destroyed: a handle may be read at any time, also by a static destructor.
Generations& AllGenerations() {
    static auto* generations = new Generations();
    return *generations;
}

} // namespace

Object::Object() : _generation(AllGenerations().Take()), _hash(--_lastHash) {}

Object::~Object() {
    AllGenerations().Retire(_generation);
    ++_deathCount;
}

std::string Object::ToString() const {
    return TypeName(typeid(*this));
}

} // namespace Vesperlock::Engine
