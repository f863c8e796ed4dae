// readwords on the readings of the lines baht-words is timed on, with the styles that
// write them, as baht-words --words --json reads them; and without, their figures
// written, as plain --words reads and writes them.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "per_reading.h"
#include "sample_inputs.h"

namespace baht::bench {
namespace {

// The readings as shown, one in fifty empty where its amount has none.
const std::vector<std::string>& readings() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    for (const std::string& amount : amount_lines(1 << 16)) {
      out.emplace_back();
      appendamount(amount, out.back());
    }
    return out;
  }();
  return lines;
}

void BM_readwords_lines(benchmark::State& state) {
  const auto& lines = readings();
  const AllocationCount before_loop = allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(readwords(lines[next]));
    if (++next == lines.size()) next = 0;
  }
  report_per_reading(state, before_loop);
}
BENCHMARK(BM_readwords_lines);

void BM_readwords_lines_to_figures(benchmark::State& state) {
  const auto& lines = readings();
  std::string figures;
  figures.reserve(64);
  const AllocationCount before_loop = allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    figures.clear();
    appendfigures(readwords(lines[next], Styles::unsought).amount, figures);
    benchmark::DoNotOptimize(figures.data());
    benchmark::ClobberMemory();
    if (++next == lines.size()) next = 0;
  }
  report_per_reading(state, before_loop);
}
BENCHMARK(BM_readwords_lines_to_figures);

}  // namespace
}  // namespace baht::bench
