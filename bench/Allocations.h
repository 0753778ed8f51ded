#pragma once

#include <benchmark/benchmark.h>

namespace Vesperlock::Bench {

/// Reports the allocations made on this thread while it exists as the counter `allocs`, per iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& _state;
    size_t _before;
};

} // namespace Vesperlock::Bench
