#include "baht/amount.h"

#include <array>

#include "baht/vocabulary.h"
#include "characters.h"
#include "digits.h"
#include "style.h"

namespace baht {
namespace {

constexpr int satang_per_baht = 100;

bool starts_with_baht_code(std::u16string_view text) {
  if (text.size() < detail::baht_code.size()) return false;
  for (std::size_t i = 0; i < detail::baht_code.size(); ++i) {
    if (detail::ascii_upper(text[i]) != detail::baht_code[i]) return false;
  }
  return true;
}

// The text from its number on: the skipped characters, baht signs and THB codes before
// it are passed over, in any order. `marked` tells whether there was a sign or a code.
std::u16string_view from_the_number(std::u16string_view typed, bool& marked) {
  std::size_t start = 0;
  for (;;) {
    while (start < typed.size() && detail::is_skipped(typed[start])) ++start;
    const std::u16string_view rest = typed.substr(start);
    if (!rest.empty() && rest.front() == detail::baht_sign) {
      start += 1;
    } else if (starts_with_baht_code(rest)) {
      start += detail::baht_code.size();
    } else {
      return rest;
    }
    marked = true;
  }
}

struct Satang {
  int count = 0;  // rounded to the nearest satang; 100 is a whole baht
  bool any_digit = false;
  bool nonzero = false;  // any digit but 0, even one that the rounding drops
};

// The satang of the text after the point: its first two digits as they stand (one
// digit is tens of satang), and a third digit of 5 or more rounds up. The digits end
// at the first character that is neither a digit nor skipped.
Satang read_satang(std::u16string_view part) {
  Satang satang;
  std::array<int, 3> digits{};
  std::size_t count = 0;
  for (char16_t c : part) {
    if (detail::is_skipped(c)) continue;
    auto digit = detail::decimal_digit(c);
    if (!digit) break;
    satang.any_digit = true;
    satang.nonzero |= *digit != 0;
    if (count < digits.size()) digits[count++] = *digit;
  }
  satang.count = digits[0] * 10 + digits[1] + (digits[2] >= 5 ? 1 : 0);
  return satang;
}

// An amount as typed, before it is read.
struct Amount {
  NoReading error = NoReading::none;  // that of the amount's magnitude
  CanonicalNumber baht;               // the magnitude's baht, a rounded-up satang carried
  int satang = 0;                     // 0 to 99
  bool negative = false;              // a minus sign before a value other than zero
  bool nothing = false;               // only skipped characters were typed

  // Whether the amount comes to zero once its satang are rounded.
  [[nodiscard]] bool rounds_to_zero() const { return baht.is_zero() && satang == 0; }
};

Amount parse_amount(std::u16string_view typed) {
  Amount amount;
  bool marked = false;
  const std::u16string_view number = from_the_number(typed, marked);
  if (number.empty()) {
    amount.nothing = !marked;
    if (marked) amount.error = NoReading::no_digit;
    return amount;
  }

  const auto point = number.find(u'.');
  amount.baht = canonical(number.substr(0, point));
  const Satang satang = read_satang(point == std::u16string_view::npos ? std::u16string_view{}
                                                                       : number.substr(point + 1));
  // Text that is no number reads no satang after it; a baht part of nothing or a sign
  // alone leaves the digits to the satang.
  using Found = CanonicalNumber::Found;
  if (amount.baht.found == Found::no_number ||
      (amount.baht.found != Found::digits && !satang.any_digit)) {
    amount.error = NoReading::no_digit;
    return amount;
  }

  amount.negative = amount.baht.negative && !(amount.baht.is_zero() && !satang.nonzero);
  amount.satang = satang.count;
  if (amount.satang == satang_per_baht) {
    amount.baht = plus_one(amount.baht);
    amount.satang = 0;
  }
  amount.error = amount.baht.error;
  return amount;
}

CanonicalNumber two_digits(int value) {
  CanonicalNumber number;
  if (value >= 10) number.digits[number.length++] = static_cast<char>('0' + value / 10);
  number.digits[number.length++] = static_cast<char>('0' + value % 10);
  return number;
}

// The program's reading of an amount's magnitude.
void read_magnitude(const Amount& amount, SpokenWords& words, std::u16string& text) {
  // No baht are read for a satang-only amount, and an amount that comes to zero is
  // read as zero baht, so that the unit never stands without a number.
  if (!amount.baht.is_zero()) {
    readdigits(amount.baht, words, text);
  } else if (amount.satang == 0) {
    text.append(words::sun);
    words.append(words::sun);
  }
  if (!amount.baht.is_zero() || amount.satang == 0) {
    text.append(words::baht);
    words.append(words::baht);
  }
  if (amount.satang != 0) {
    readdigits(two_digits(amount.satang), words, text);
    text.append(words::satang);
    words.append(words::satang);
  }
}

}  // namespace

NoReading readamount(std::u16string_view typed, SpokenWords& words, std::u16string& text,
                     Style style) {
  words.reset();
  text.clear();

  const Amount amount = parse_amount(typed);
  // The program has no reading for a negative amount, however large; only the
  // spreadsheet style reads one, and one that rounds to zero is read as zero.
  const bool speaks_negative =
      amount.negative && !(amount.error == NoReading::none && amount.rounds_to_zero());
  NoReading why = amount.error;
  if (why != NoReading::no_digit && speaks_negative && style != Style::spreadsheet) {
    why = NoReading::invalid;
  }
  if (why != NoReading::none) {
    text = message(why);
    return why;
  }
  if (amount.nothing) return NoReading::none;

  read_magnitude(amount, words, text);
  restyle(style, words.entries(), amount.negative, text);
  // What is spoken stays the program's reading, which a negative amount has not.
  if (speaks_negative) words.reset();
  return NoReading::none;
}

}  // namespace baht
