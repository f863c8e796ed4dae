#include "canonical.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "characters.h"

namespace baht::detail {
namespace {

constexpr std::uint64_t largest_readable = 999'999'999'999'999;

// Reads the text one character at a time, in either code unit, stepping over the
// skipped characters.
template <class Unit>
class Cursor {
 public:
  explicit Cursor(std::basic_string_view<Unit> text) : text_(text) { settle(); }

  [[nodiscard]] bool at_end() const { return pos_ == text_.size(); }
  // Where the character peek() returns starts: the skipped characters before it are
  // read.
  [[nodiscard]] std::size_t position() const { return pos_; }
  // The character, '\0' at the end.
  [[nodiscard]] char32_t peek() const { return current_.value; }
  void next() {
    pos_ += current_.length;
    settle();
  }

 private:
  // Reads the character at pos_, or the first after it that is not skipped.
  void settle() {
    for (;;) {
      if (at_end()) {
        current_ = {U'\0', 0, true};
        return;
      }
      current_ = character_at(text_, pos_);
      if (!is_skipped(current_.value)) return;
      pos_ += current_.length;
    }
  }

  std::basic_string_view<Unit> text_;
  std::size_t pos_ = 0;
  DecodedCharacter current_{};
};

CanonicalNumber failure(NoReading why) {
  CanonicalNumber number;
  number.error = why;
  return number;
}

// A decimal number as the integer formed by its significant digits times a power of
// ten. Only the first `kept` significant digits are stored: 767 digits are the most
// that can decide how a decimal rounds to a double, and the digits past those count
// only as whether any of them is not zero.
class Decimal {
 public:
  void add(int digit, bool after_point) {
    if (count_ == 0 && digit == 0) {
      if (after_point) --exponent_;
      return;
    }
    if (count_ < kept) {
      digits_[count_++] = static_cast<char>('0' + digit);
      if (after_point) --exponent_;
      return;
    }
    if (digit != 0) sticky_ = true;
    if (!after_point) ++exponent_;
  }

  void scale(std::int64_t power) { exponent_ += power; }

  [[nodiscard]] bool is_zero() const { return count_ == 0; }

  // What a value of at most fifteen significant digits reads as, found without a
  // double: a double holds fifteen decimal digits, so such a value prints back as it
  // was typed, and is a whole number below 10^15 exactly when it is one as typed.
  // nullopt for more digits, which the double rounds.
  [[nodiscard]] std::optional<CanonicalNumber> without_a_double() const {
    std::size_t significant = count_;
    while (significant > 0 && digits_[significant - 1] == '0') --significant;
    const std::int64_t zeros = exponent_ + static_cast<std::int64_t>(count_ - significant);
    if (sticky_ || significant > CanonicalNumber::max_digits) return std::nullopt;
    if (magnitude() > static_cast<std::int64_t>(CanonicalNumber::max_digits)) {
      return failure(NoReading::too_large);
    }
    if (zeros < 0) return failure(NoReading::invalid);
    CanonicalNumber number;
    std::copy_n(digits_.data(), significant, number.value.digits.data());
    std::fill_n(number.value.digits.data() + significant, zeros, '0');
    number.value.length = static_cast<std::uint8_t>(magnitude());
    return number;
  }

  // Where the value stands: the number of digits before the point.
  [[nodiscard]] std::int64_t magnitude() const {
    return static_cast<std::int64_t>(count_) + exponent_;
  }

  // The nearest double, or nullopt when the value is beyond a double's range.
  // Only called when the magnitude lies within a few hundred of zero.
  //
  // The conversion is the C library's strtod, which rounds correctly (glibc's and
  // musl's, emscripten's C library, alike), on a text of digits and an exponent alone:
  // with no decimal point in it, no locale reads it otherwise. The floating-point
  // from_chars would do as well, but not every standard library has it (libc++ 14
  // has not).
  [[nodiscard]] std::optional<double> to_double() const {
    std::array<char, kept + 32> text{};  // ends in a NUL, as strtod needs
    char* end = std::copy_n(digits_.data(), count_, text.data());
    std::int64_t exponent = exponent_;
    if (sticky_) {
      *end++ = '1';
      --exponent;
    }
    *end++ = 'e';
    std::to_chars(end, text.data() + text.size() - 1, exponent);
    errno = 0;
    const double value = std::strtod(text.data(), nullptr);
    // Out of range both ways: infinite, or so small that it is no double but zero.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
    return value;
  }

 private:
  static constexpr std::size_t kept = 800;
  std::array<char, kept> digits_;  // only the first count_ are ever read
  std::size_t count_ = 0;
  bool sticky_ = false;
  std::int64_t exponent_ = 0;
};

CanonicalNumber zero(CanonicalNumber::Found found = CanonicalNumber::Found::digits) {
  CanonicalNumber number;
  number.value.digits[0] = '0';
  number.value.length = 1;
  number.found = found;
  return number;
}

CanonicalNumber from_integer(std::uint64_t value) {
  CanonicalNumber number;
  auto end = std::to_chars(number.value.digits.data(),
                           number.value.digits.data() + number.value.digits.size(), value)
                 .ptr;
  number.value.length = static_cast<std::uint8_t>(end - number.value.digits.data());
  return number;
}

// &H and &O numbers: non-negative whole numbers, readable below 10^15 like any other.
template <class Unit>
CanonicalNumber read_radix(Cursor<Unit>& cursor, unsigned radix) {
  std::uint64_t value = 0;
  bool any_digit = false;
  for (;; cursor.next()) {
    auto digit = hex_digit(cursor.peek());
    if (!digit || static_cast<unsigned>(*digit) >= radix) break;
    value = value * radix + static_cast<unsigned>(*digit);
    any_digit = true;
    if (value > largest_readable) return failure(NoReading::too_large);
  }
  if (!any_digit) return zero(CanonicalNumber::Found::no_number);
  return from_integer(value);
}

// Prints a double with 15 significant digits, the way the value would be shown, and
// keeps it only when that print is a plain whole number.
//
// The print is the C library's printf, which prints the double's exact value rounded
// (glibc's and musl's, emscripten's C library, alike); the floating-point to_chars
// would do as well, but not every standard library has it (emscripten 3.1's has
// not). Its decimal point is the locale's, which a program may have set, so the
// digits are taken as the digits before the exponent, whatever stands between them.
CanonicalNumber print_whole(double value) {
  constexpr int digits = CanonicalNumber::max_digits;
  std::array<char, 64> buffer{};
  const int printed = std::snprintf(buffer.data(), buffer.size(), "%.*e", digits - 1, value);
  const char* const text = buffer.data();
  const char* const end = text + printed;
  // text is d.dddddddddddddde±x: 15 significant digits and the power of ten.
  const char* const e = std::find(text, end, 'e');
  std::array<char, CanonicalNumber::max_digits> significant{};
  std::size_t count = 0;
  for (const char* c = text; c != e; ++c) {
    if (*c >= '0' && *c <= '9' && count < significant.size()) significant[count++] = *c;
  }
  int power = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, power);
  if (power >= static_cast<int>(CanonicalNumber::max_digits)) return failure(NoReading::too_large);
  if (power < 0) return failure(NoReading::invalid);

  auto whole_end = significant.begin() + power + 1;
  if (std::any_of(whole_end, significant.end(), [](char c) { return c != '0'; })) {
    return failure(NoReading::invalid);
  }
  CanonicalNumber number;
  std::copy(significant.begin(), whole_end, number.value.digits.begin());
  number.value.length = static_cast<std::uint8_t>(power + 1);
  return number;
}

// A double's range ends near 10^308 and its smallest values lie near 10^-324; past a
// margin on either side the outcome is known without converting.
constexpr std::int64_t beyond_double = 330;

// Digits alone (ASCII or Thai), with skipped characters anywhere among them, as most
// amounts are typed: their canonical text is the digits themselves once the leading
// zeros are gone, when there are at most fifteen of those; skipped characters alone
// are nothing, 0. Returns false for any other text, leaving `number` to be written
// again.
template <class Unit>
bool read_plain_digits(std::basic_string_view<Unit> num, CanonicalNumber& number) {
  std::size_t length = 0;
  bool any_digit = false;
  for (std::size_t i = 0; i < num.size();) {
    const DecodedCharacter c = character_at(num, i);
    i += c.length;
    const int digit = detail::quick_digit_class(c.value);
    if (digit < 0) {
      if (digit == detail::other_character) return false;
      continue;  // skipped
    }
    any_digit = true;
    // Past the first significant digit every digit is one.
    if (length == CanonicalNumber::max_digits) return false;
    if (length != 0 || digit != 0) number.value.digits[length++] = static_cast<char>('0' + digit);
  }
  if (!any_digit) number.found = CanonicalNumber::Found::nothing;
  if (length == 0) number.value.digits[length++] = '0';
  number.value.length = static_cast<std::uint8_t>(length);
  number.read = num.size();
  return true;
}

// The whole number a decimal stands for, printed the way the value would be shown.
CanonicalNumber whole_number(const Decimal& decimal) {
  if (decimal.is_zero()) return zero();
  if (auto exact = decimal.without_a_double()) return *exact;
  if (decimal.magnitude() > beyond_double) return failure(NoReading::too_large);
  // So small that it is not zero but no whole number either.
  if (decimal.magnitude() < -beyond_double) return failure(NoReading::invalid);
  auto value = decimal.to_double();
  if (!value) return failure(decimal.magnitude() > 0 ? NoReading::too_large : NoReading::invalid);
  return print_whole(*value);
}

// Everything else: the lenient parse, then the print with 15 significant digits.
// `cursor` is left where the parse stopped.
template <class Unit>
CanonicalNumber parse_and_print(Cursor<Unit>& cursor) {
  using Found = CanonicalNumber::Found;
  if (cursor.peek() == U'&') {
    cursor.next();
    const char32_t kind = ascii_upper(cursor.peek());
    cursor.next();
    if (kind == U'H') return read_radix(cursor, 16);
    if (kind == U'O') return read_radix(cursor, 8);
    return zero(Found::no_number);
  }

  bool has_sign = false;
  bool negative = false;
  if (cursor.peek() == U'+' || cursor.peek() == U'-') {
    has_sign = true;
    negative = cursor.peek() == U'-';
    cursor.next();
  }

  Decimal decimal;
  bool any_digit = false;
  bool after_point = false;
  for (;; cursor.next()) {
    const char32_t c = cursor.peek();
    if (auto digit = decimal_digit(c)) {
      decimal.add(*digit, after_point);
      any_digit = true;
    } else if (c == U'.' && !after_point) {
      after_point = true;
    } else {
      break;
    }
  }
  if (!any_digit) {
    CanonicalNumber number = zero(after_point || !cursor.at_end() ? Found::no_number
                                  : has_sign                      ? Found::sign
                                                                  : Found::nothing);
    number.negative = negative;
    return number;
  }

  const char32_t marker = ascii_upper(cursor.peek());
  if (marker == U'E' || marker == U'D') {
    cursor.next();
    bool exponent_negative = false;
    if (cursor.peek() == U'+' || cursor.peek() == U'-') {
      exponent_negative = cursor.peek() == U'-';
      cursor.next();
    }
    // Saturates far beyond any double's exponent, so that no count of digits overflows.
    constexpr std::int64_t exponent_cap = 1'000'000'000;
    std::int64_t exponent = 0;
    for (; auto digit = decimal_digit(cursor.peek()); cursor.next()) {
      exponent = std::min(exponent * 10 + *digit, exponent_cap);
    }
    decimal.scale(exponent_negative ? -exponent : exponent);
  }

  CanonicalNumber number = whole_number(decimal);
  number.negative = negative;
  return number;
}

template <class Unit>
void canonical_of(std::basic_string_view<Unit> num, CanonicalNumber& number) {
  number = CanonicalNumber{};
  if (read_plain_digits(num, number)) return;
  Cursor<Unit> cursor(num);
  number = parse_and_print(cursor);
  number.read = cursor.position();
}

}  // namespace

void canonical(std::u16string_view num, CanonicalNumber& number) {
  canonical_of(num, number);
}

void canonical(std::string_view num, CanonicalNumber& number) {
  canonical_of(num, number);
}

CanonicalNumber plus_one(const CanonicalNumber& number) {
  if (number.error != NoReading::none) return number;
  CanonicalNumber sum = number;
  for (auto i = sum.value.length; i-- > 0;) {
    if (sum.value.digits[i] != '9') {
      ++sum.value.digits[i];
      return sum;
    }
    sum.value.digits[i] = '0';
  }
  // Every digit was a nine: the sum has one digit more.
  if (sum.value.length == CanonicalNumber::max_digits) return failure(NoReading::too_large);
  sum.value.digits[sum.value.length] = '0';
  sum.value.digits[0] = '1';
  ++sum.value.length;
  return sum;
}

}  // namespace baht::detail
