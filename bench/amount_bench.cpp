// readamount on everyday amounts, and on very long texts to show that the time grows
// linearly with the length and the heap is never touched; appendamount in English and
// strictly, and reading_of, on the lines baht-words is timed on.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/utf8.h"
#include "per_reading.h"
#include "sample_inputs.h"

namespace baht::bench {
namespace {

// Reads `amounts` in turn, with the buffers reused as the window and baht-words reuse
// them; one pass before timing lets them grow to the longest reading.
template <class Amounts>
void read_in_turn(benchmark::State& state, const Amounts& amounts) {
  SpokenWords words;
  std::u16string shown;
  for (const auto& typed : amounts) benchmark::DoNotOptimize(readamount(typed, words, shown));

  const AllocationCount before_loop = allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(readamount(amounts[next], words, shown));
    benchmark::DoNotOptimize(shown.data());
    benchmark::ClobberMemory();
    if (++next == amounts.size()) next = 0;
  }
  report_per_reading(state, before_loop);
}

void BM_readamount(benchmark::State& state) {
  read_in_turn(state, sample_amounts());
}
BENCHMARK(BM_readamount);

const std::vector<std::string>& cli_lines() {
  static const std::vector<std::string> lines = amount_lines(1 << 16);
  return lines;
}

// The lines baht-words is timed on, read with the buffers reused as it reuses them,
// but without its input, output or JSON.
void BM_readamount_lines(benchmark::State& state) {
  std::vector<std::u16string> typed;
  for (const std::string& line : cli_lines()) typed.push_back(utf16(line));
  read_in_turn(state, typed);
}
BENCHMARK(BM_readamount_lines);

// The same lines in UTF-8, read as baht-words reads them: with the spoken-word list
// for --json and --say, and without it for plain output.
void BM_readamount_lines_utf8(benchmark::State& state) {
  const auto& lines = cli_lines();
  SpokenWords words;
  std::string shown;
  for (const std::string& amount : lines)
    benchmark::DoNotOptimize(readamount(amount, words, shown));

  const AllocationCount before_loop = allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(readamount(lines[next], words, shown));
    benchmark::DoNotOptimize(shown.data());
    benchmark::ClobberMemory();
    if (++next == lines.size()) next = 0;
  }
  report_per_reading(state, before_loop);
}
BENCHMARK(BM_readamount_lines_utf8);

// The same lines appended without the list, as plain output is, in `style` and
// `strictness`.
void BM_appendamount_lines(benchmark::State& state, Style style, Strictness strictness) {
  const auto& lines = cli_lines();
  std::string shown;
  for (const std::string& amount : lines) {
    shown.clear();
    benchmark::DoNotOptimize(appendamount(amount, shown, style, strictness));
  }

  const AllocationCount before_loop = allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    shown.clear();
    benchmark::DoNotOptimize(appendamount(lines[next], shown, style, strictness));
    benchmark::DoNotOptimize(shown.data());
    benchmark::ClobberMemory();
    if (++next == lines.size()) next = 0;
  }
  report_per_reading(state, before_loop);
}
BENCHMARK_CAPTURE(BM_appendamount_lines, shown, Style::shown, Strictness::lenient);
BENCHMARK_CAPTURE(BM_appendamount_lines, english, Style::english, Strictness::lenient);
BENCHMARK_CAPTURE(BM_appendamount_lines, document, Style::document, Strictness::lenient);
BENCHMARK_CAPTURE(BM_appendamount_lines, spreadsheet, Style::spreadsheet, Strictness::lenient);
BENCHMARK_CAPTURE(BM_appendamount_lines, strict, Style::shown, Strictness::strict);

// Where the amount of each line ends, which a strict reading asks first.
void BM_amountend_lines(benchmark::State& state) {
  const auto& lines = cli_lines();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(amountend(lines[next]));
    if (++next == lines.size()) next = 0;
  }
}
BENCHMARK(BM_amountend_lines);

// The same lines read into a value each, which allocates its text: what a caller who
// wants a value pays.
void BM_reading_of_lines(benchmark::State& state) {
  const auto& lines = cli_lines();
  const AllocationCount before_loop = allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reading_of(lines[next]));
    benchmark::ClobberMemory();
    if (++next == lines.size()) next = 0;
  }
  report_per_reading(state, before_loop);
}
BENCHMARK(BM_reading_of_lines);

void BM_readamount_long(benchmark::State& state, LongShape shape) {
  const auto length = static_cast<std::size_t>(state.range(0));
  const std::u16string typed = long_amount(length, shape);
  SpokenWords words;
  std::u16string shown;
  // A long text that ends in a message would not go the whole way through the reader.
  if (readamount(typed, words, shown) != NoReading::none) {
    state.SkipWithError("the long text has no reading");
    return;
  }

  const AllocationCount before_loop = allocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(readamount(typed, words, shown));
    benchmark::DoNotOptimize(shown.data());
    benchmark::ClobberMemory();
  }
  report_per_reading(state, before_loop);
  state.SetBytesProcessed(state.iterations() * state.range(0) *
                          static_cast<std::int64_t>(sizeof(char16_t)));
  state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_readamount_long, padded, LongShape::padded)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(BM_readamount_long, significant, LongShape::significant)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace baht::bench
