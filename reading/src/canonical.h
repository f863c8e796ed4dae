#pragma once

// The canonical number text: what the digit loop reads. Typed text is parsed leniently
// as a double and printed back with at most 15 significant digits, so that whatever
// was typed (blanks, exponents, leading zeros, trailing letters) comes down to the
// plain decimal digits of one whole number.

#include <array>
#include <cstdint>
#include <string_view>

#include "baht/no_reading.h"

namespace baht {

struct CanonicalNumber {
  static constexpr std::size_t max_digits = 15;

  std::array<char, max_digits> digits{};  // ASCII digits, no leading zeros; "0" for zero
  std::uint8_t length = 0;
  NoReading error = NoReading::none;
  // The number carried a minus sign. Only -0 has a reading with it; the amount reader
  // needs to know so that -0.50 is not read as fifty satang.
  bool negative = false;

  [[nodiscard]] std::string_view text() const { return {digits.data(), length}; }
};

// Parses `num` the lenient way: blanks, tabs, line feeds and commas are skipped
// anywhere; the number is the longest leading run of an optional sign, digits (ASCII
// or Thai) with at most one ".", and an optional exponent (E or D, optional sign,
// digits), or &H / &O followed by hexadecimal / octal digits; the rest of the text is
// ignored, and text that does not begin with a number is 0. Runs in one pass over the
// number's characters and never allocates, whatever the length of `num`.
[[nodiscard]] CanonicalNumber canonical(std::u16string_view num);

// Adds one to a canonical number: a satang total that rounds up to a whole baht.
// 999 999 999 999 999 becomes too large.
[[nodiscard]] CanonicalNumber plus_one(const CanonicalNumber& number);

}  // namespace baht
