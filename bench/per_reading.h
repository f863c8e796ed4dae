#pragma once

// What every reading benchmark reports: one reading per iteration, and the heap
// allocations its timed loop made per reading, which must be 0 once the caller's
// buffers have grown.

#include <benchmark/benchmark.h>

#include "allocation_count.h"

namespace baht::bench {

using testing::AllocationCount;
using testing::allocations;

inline void report_per_reading(benchmark::State& state, AllocationCount before_loop) {
  const AllocationCount after_loop = allocations();
  const auto readings = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["allocs_per_reading"] =
      static_cast<double>(after_loop.calls - before_loop.calls) / readings;
  state.counters["bytes_per_reading"] =
      static_cast<double>(after_loop.bytes - before_loop.bytes) / readings;
}

}  // namespace baht::bench
