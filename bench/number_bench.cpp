// changenum against ICU's Thai spell-out formatter, on the same whole numbers.

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include "baht/number.h"
#include "per_reading.h"
#include "sample_inputs.h"

namespace baht::bench {
namespace {

const std::vector<SampleNumber>& numbers() {
  static const std::vector<SampleNumber> sample = sample_numbers();
  return sample;
}

void BM_changenum(benchmark::State& state) {
  const auto& sample = numbers();
  SpokenWords words;
  std::u16string reading;
  // One pass before timing lets `reading` grow to the longest reading, as it would
  // after a few amounts in the window.
  for (const auto& number : sample) {
    words.reset();
    reading.clear();
    if (changenum(number.text, words, reading) != NoReading::none) {
      state.SkipWithError("a sample number has no reading");
      return;
    }
  }

  const AllocationCount before_loop = allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    words.reset();
    reading.clear();
    benchmark::DoNotOptimize(changenum(sample[next].text, words, reading));
    benchmark::DoNotOptimize(reading.data());
    benchmark::ClobberMemory();
    if (++next == sample.size()) next = 0;
  }
  report_per_reading(state, before_loop);
}
BENCHMARK(BM_changenum);

void BM_icu_spellout(benchmark::State& state) {
  const auto& sample = numbers();
  UErrorCode status = U_ZERO_ERROR;
  const icu::RuleBasedNumberFormat spellout(icu::URBNF_SPELLOUT, icu::Locale("th"), status);
  if (U_FAILURE(status)) {
    state.SkipWithError(u_errorName(status));
    return;
  }

  icu::UnicodeString reading;
  std::size_t next = 0;
  for (auto _ : state) {
    reading.remove();
    spellout.format(sample[next].value, reading);
    benchmark::DoNotOptimize(reading.getBuffer());
    benchmark::ClobberMemory();
    if (++next == sample.size()) next = 0;
  }
  // ICU allocates through its own malloc hooks, which the operator new count does not
  // see, so this benchmark reports no allocation counter.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_icu_spellout);

}  // namespace
}  // namespace baht::bench
