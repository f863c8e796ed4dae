#pragma once

// The canonical number text: what the digit loop reads. Typed text is parsed leniently
// as a double and printed back with at most 15 significant digits, so that whatever
// was typed (blanks, exponents, leading zeros, trailing letters) comes down to the
// plain decimal digits of one whole number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "baht/exact_amount.h"
#include "baht/no_reading.h"

namespace baht::detail {

struct CanonicalNumber {
  static constexpr std::size_t max_digits = ExactAmount::max_digits;

  // What the text held. Text without a digit reads as 0 but is no amount; the amount
  // reader tells these apart.
  enum class Found : std::uint8_t {
    digits,     // a number with at least one digit
    nothing,    // nothing but skipped characters
    sign,       // a sign and nothing else
    no_number,  // text that does not begin with a number: abc, e5, &H
  };

  // The number's ASCII digits, without leading zeros, "0" for zero, as an amount of
  // that many baht: its satang and sign are the amount reader's to set.
  ExactAmount value;
  NoReading error = NoReading::none;
  Found found = Found::digits;
  // The number carried a minus sign; `digits` and `error` are those of its magnitude.
  // The readers have no reading for a negative amount but -0; the spreadsheet style
  // reads one with the word for minus before it.
  bool negative = false;
  // The code units of the text read before the parse stopped at a character that
  // cannot continue the number: the whole text when it stopped at none.
  std::size_t read = 0;

  [[nodiscard]] std::string_view text() const { return value.baht(); }
  [[nodiscard]] bool is_zero() const { return error == NoReading::none && text() == "0"; }
};

// Parses `num` the lenient way: blanks, tabs, line feeds, commas and the invisible
// separators of characters.h are skipped anywhere; the number is the longest leading
// run of an optional sign, digits (ASCII or Thai) with at most one ".", and an
// optional exponent (E or D, optional sign, digits), or &H / &O followed by
// hexadecimal / octal digits; the rest of the text is ignored, and text that does not
// begin with a number is 0. Runs in one pass over the number's characters and never
// allocates, whatever the length of `num`. UTF-8 text gives what its UTF-16 gives.
// The number is written into `number`, where the reader keeps it: it is written a byte
// at a time, and a copy of it made at once waits for those writes (returned and
// copied into the amount, readamount took 56 against 53 ns a line of
// BM_readamount_lines).
void canonical(std::u16string_view num, CanonicalNumber& number);
void canonical(std::string_view num, CanonicalNumber& number);

// Adds one to a canonical number: a satang total that rounds up to a whole baht.
// 999 999 999 999 999 becomes too large.
[[nodiscard]] CanonicalNumber plus_one(const CanonicalNumber& number);

}  // namespace baht::detail
