#pragma once

// Heap allocations made through operator new since the program started. A program
// built with allocation_count.cpp (the allocation test, the benchmarks) has every
// form of the global operator new and delete replaced with counting versions, so that
// a reading that allocates shows up in its counters.

#include <cstdint>

namespace baht::testing {

struct AllocationCount {
  std::uint64_t calls = 0;
  std::uint64_t bytes = 0;
};

[[nodiscard]] AllocationCount allocations();

}  // namespace baht::testing
