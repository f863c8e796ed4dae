#pragma once

// What a strict reading finds of a text in one pass: where the amount it starts with
// ends (amountend), and the figures of a text that is, all of it, an amount, collected
// on the way, so that such a text is read without a second pass.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "baht/exact_amount.h"
#include "entries.h"

namespace baht::detail {

// The baht's digits as they are found, written into an amount's: from the first that
// is not a zero, and no more than an amount has room for. Counted past that, since one
// more makes the amount too large.
class BahtDigits {
 public:
  explicit BahtDigits(ExactAmount& amount) : digits_(amount.digits.data()) {}

  void add(int digit) {
    if (count_ == 0 && digit == 0) return;
    if (count_ < ExactAmount::max_digits) digits_[count_] = static_cast<char>('0' + digit);
    ++count_;
  }
  [[nodiscard]] std::size_t count() const { return count_; }

 private:
  char* digits_;
  std::size_t count_ = 0;
};

// The digits after the point: the first two are the satang as they stand (one digit is
// tens of satang), and a third of 5 or more rounds up.
struct SatangDigits {
  int value = 0;  // of the first two, the first being tens
  bool round_up = false;
  std::size_t count = 0;
  bool any = false;
  bool nonzero = false;  // any digit but 0, even one that the rounding drops

  void add(int digit) {
    any = true;
    nonzero |= digit != 0;
    if (count == 0) value = 10 * digit;
    if (count == 1) value += digit;
    if (count == 2) round_up = digit >= 5;
    ++count;
  }
  // Rounded to the nearest satang: 100 is a whole baht.
  [[nodiscard]] int rounded() const { return value + (round_up ? 1 : 0); }
};

struct StrictScan {
  std::size_t end = 0;  // amountend
  // All of the text is an amount, which has a digit; then its figures are these.
  bool whole = false;
  bool minus = false;
  std::size_t baht_digits = 0;  // written into the amount given, the first fifteen
  SatangDigits satang;
};

// Scans `typed`, writing the baht's digits, as BahtDigits does, into `baht`, whose
// digits hold nothing of use when the text is not all of it an amount.
template <CodeUnit Unit>
StrictScan scan_strictly(std::basic_string_view<Unit> typed, ExactAmount& baht);

// The same of a text of ASCII digits alone, with a point and digits after it or not,
// as most amounts are typed: such a text is an amount, all of it, however it is read,
// and is scanned without the table, which for each character waits for the look-up of
// the one before. False for any other text, leaving `baht`'s digits of no use. Read by
// the table and the lenient parse alone, the benchmark's amounts took 46 ns a line of
// BM_appendamount_lines/strict against 43, and 46 of BM_appendamount_lines/shown
// against 43.
template <CodeUnit Unit>
bool scan_digits(std::basic_string_view<Unit> typed, StrictScan& scan, ExactAmount& baht);

}  // namespace baht::detail
