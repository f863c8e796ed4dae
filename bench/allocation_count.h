#pragma once

// Heap allocations made through operator new since the program started. The benchmark
// binary replaces every form of the global operator new and delete with counting
// versions, so that a reading that allocates shows up in its counters.

#include <cstdint>

namespace baht::bench {

struct AllocationCount {
  std::uint64_t calls = 0;
  std::uint64_t bytes = 0;
};

[[nodiscard]] AllocationCount allocations();

}  // namespace baht::bench
