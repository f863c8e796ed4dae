// The C interface against the C++ calls it is built on, on the lines baht-words is
// timed on: a reading into the caller's buffer against reading_of, the words read
// back against readwords, and the spoken words of each amount read against
// writeamount's list. Run with --benchmark_enable_random_interleaving=true, so that
// the pairs are measured side by side.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "baht/amount.h"
#include "baht/baht.h"
#include "baht/read_back.h"
#include "per_reading.h"
#include "sample_inputs.h"

namespace baht::bench {
namespace {

const std::vector<std::string>& lines() {
  static const std::vector<std::string> amounts = amount_lines(1 << 16);
  return amounts;
}

// The readings as shown, one in fifty empty where its amount has none.
const std::vector<std::string>& readings() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    for (const std::string& amount : lines()) {
      out.emplace_back();
      appendamount(amount, out.back());
    }
    return out;
  }();
  return texts;
}

// Calls `read` on each of `items` in turn, one call an iteration.
template <class Items, class Read>
void in_turn(benchmark::State& state, const Items& items, Read read) {
  const AllocationCount before_loop = allocations();
  std::size_t next = 0;
  for (auto _ : state) {
    read(items[next]);
    benchmark::ClobberMemory();
    if (++next == items.size()) next = 0;
  }
  report_per_reading(state, before_loop);
}

void BM_c_read_text_lines(benchmark::State& state) {
  char out[BAHT_READING_SIZE];
  baht_reading reading{};
  reading.struct_size = sizeof reading;
  in_turn(state, lines(), [&](const std::string& amount) {
    benchmark::DoNotOptimize(baht_read_text(amount.data(), amount.size(), BAHT_STYLE_SHOWN,
                                            BAHT_LENIENT, out, sizeof out, &reading));
  });
}
BENCHMARK(BM_c_read_text_lines);

// The C++ call: the reading as a value, which allocates its text; and the reading into
// room of the caller's, which the C call is made of.
void BM_cpp_reading_of_lines(benchmark::State& state) {
  in_turn(state, lines(),
          [](const std::string& amount) { benchmark::DoNotOptimize(reading_of(amount)); });
}
BENCHMARK(BM_cpp_reading_of_lines);

void BM_cpp_reading_of_room_lines(benchmark::State& state) {
  std::array<char, longest_reading> room;
  in_turn(state, lines(),
          [&](const std::string& amount) { benchmark::DoNotOptimize(reading_of(amount, room)); });
}
BENCHMARK(BM_cpp_reading_of_room_lines);

void BM_c_read_words_lines(benchmark::State& state) {
  baht_words_reading reading{};
  reading.struct_size = sizeof reading;
  in_turn(state, readings(), [&](const std::string& text) {
    benchmark::DoNotOptimize(baht_read_words(text.data(), text.size(), &reading));
  });
}
BENCHMARK(BM_c_read_words_lines);

void BM_cpp_readwords_lines(benchmark::State& state) {
  in_turn(state, readings(),
          [](const std::string& text) { benchmark::DoNotOptimize(readwords(text)); });
}
BENCHMARK(BM_cpp_readwords_lines);

// The spoken words of the amounts read from the lines, as a binding that speaks asks
// for them after each reading, against the list writeamount makes of the same amounts.
const std::vector<baht_amount>& amounts_read() {
  static const std::vector<baht_amount> amounts = [] {
    std::vector<baht_amount> out;
    for (const std::string& line : lines()) {
      baht_reading reading{};
      reading.struct_size = sizeof reading;
      if (baht_read_text(line.data(), line.size(), BAHT_STYLE_SHOWN, BAHT_LENIENT, nullptr, 0,
                         &reading) == BAHT_OK) {
        out.push_back(reading.amount);
      }
    }
    return out;
  }();
  return amounts;
}

// The same amounts as the C++ engine holds them.
const std::vector<ExactAmount>& exact_amounts_read() {
  static const std::vector<ExactAmount> amounts = [] {
    std::vector<ExactAmount> out;
    for (const baht_amount& amount : amounts_read()) {
      ExactAmount exact;
      const std::string_view baht = amount.baht;
      std::copy(baht.begin(), baht.end(), exact.digits.begin());
      exact.length = static_cast<std::uint8_t>(baht.size());
      exact.satang = amount.satang;
      out.push_back(exact);
    }
    return out;
  }();
  return amounts;
}

void BM_c_spoken_words_lines(benchmark::State& state) {
  baht_spoken_words words{};
  words.struct_size = sizeof words;
  in_turn(state, amounts_read(), [&](const baht_amount& amount) {
    benchmark::DoNotOptimize(baht_spoken_words_of(&amount, &words));
  });
}
BENCHMARK(BM_c_spoken_words_lines);

void BM_cpp_writeamount_words_lines(benchmark::State& state) {
  SpokenWords words;
  in_turn(state, exact_amounts_read(),
          [&](const ExactAmount& amount) { benchmark::DoNotOptimize(writeamount(amount, words)); });
}
BENCHMARK(BM_cpp_writeamount_words_lines);

// The same with a list made for each amount, as the C call makes one: a caller that
// keeps none from one call to the next pays for its slots.
void BM_cpp_writeamount_new_list_lines(benchmark::State& state) {
  in_turn(state, exact_amounts_read(), [&](const ExactAmount& amount) {
    SpokenWords words;
    benchmark::DoNotOptimize(writeamount(amount, words));
    benchmark::DoNotOptimize(words);
  });
}
BENCHMARK(BM_cpp_writeamount_new_list_lines);

}  // namespace
}  // namespace baht::bench
