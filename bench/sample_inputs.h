#pragma once

// The inputs the benchmarks read, made from fixed seeds so that every run and every
// machine measures the same texts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace baht::bench {

struct SampleNumber {
  std::u16string text;  // ASCII digits, as typed
  std::int64_t value;   // the same number, for formatters that take an integer
};

// 4096 whole numbers whose digit counts are spread evenly over 1 to 15, so that the
// short numbers of everyday prices weigh as much as the longest readable ones.
[[nodiscard]] std::vector<SampleNumber> sample_numbers();

// Amounts as people type them: prices, satang only, fifteen digits, blanks and Thai
// digits, and a share of texts without a reading.
[[nodiscard]] std::span<const std::u16string_view> sample_amounts();

// `count` lines for baht-words, UTF-8 without line feeds: mostly prices (some grouped
// with commas, some in Thai digits, some with blanks), whole numbers of 1 to 15
// digits, satang only, and one in fifty without a reading.
[[nodiscard]] std::vector<std::string> amount_lines(std::size_t count);

// The shapes of the long texts, each read in a time that should grow with the length.
enum class LongShape {
  // Zeros, blanks and commas, then 1250.50 with blanks before the satang, then a tail
  // of letters, dots, digits and blanks: every character before the tail is stepped
  // over one by one.
  padded,
  // A run of significant digits and blanks scaled back by an exponent to a readable
  // fifteen-digit number, then a tail: the long way through to a double and back.
  significant,
};

// A text of exactly `length` code units (at least 100) in the given shape; it has a
// reading.
[[nodiscard]] std::u16string long_amount(std::size_t length, LongShape shape);

}  // namespace baht::bench
