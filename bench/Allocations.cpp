/*
 * Replaces the global operator new so that each call adds to a count kept per thread;
 * AllocationCounter notes that count when built and reports the growth when destroyed.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local size_t allocations = 0;
}

void* operator new(size_t size) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

namespace Vesperlock::Bench {

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _before(allocations) {}

AllocationCounter::~AllocationCounter() {
    const auto made = static_cast<double>(allocations - _before);
    _state.counters["allocs"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

} // namespace Vesperlock::Bench
