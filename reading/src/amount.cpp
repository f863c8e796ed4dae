#include "baht/amount.h"

#include <array>

#include "baht/vocabulary.h"
#include "characters.h"
#include "digits.h"

namespace baht {
namespace {

constexpr int satang_per_baht = 100;

// The satang of the text after the point: its first two digits as they stand (one
// digit is tens of satang), and a third digit of 5 or more rounds up. The digits end
// at the first character that is neither a digit nor skipped; 100 means a whole baht.
int satang_count(std::u16string_view part) {
  std::array<int, 3> digits{};
  std::size_t count = 0;
  for (char16_t c : part) {
    if (detail::is_skipped(c)) continue;
    auto digit = detail::decimal_digit(c);
    if (!digit) break;
    digits[count++] = *digit;
    if (count == digits.size()) break;
  }
  return digits[0] * 10 + digits[1] + (digits[2] >= 5 ? 1 : 0);
}

CanonicalNumber two_digits(int value) {
  CanonicalNumber number;
  if (value >= 10) number.digits[number.length++] = static_cast<char>('0' + value / 10);
  number.digits[number.length++] = static_cast<char>('0' + value % 10);
  return number;
}

bool is_zero(const CanonicalNumber& number) {
  return number.text() == "0";
}

}  // namespace

std::u16string_view message(NoReading why) {
  switch (why) {
    case NoReading::invalid:
      return u"จำนวนเงินไม่ถูกต้อง";  // the amount is not valid
    case NoReading::too_large:
      return u"จำนวนเงินมากเกินไป";  // the amount is too large
    case NoReading::none:
      break;
  }
  return {};
}

std::string_view reason(NoReading why) {
  switch (why) {
    case NoReading::invalid:
      return "not a valid amount: negative, or not a whole number of baht";
    case NoReading::too_large:
      return "too large: 10^15 baht or more";
    case NoReading::none:
      break;
  }
  return {};
}

NoReading readamount(std::u16string_view typed, SpokenWords& words, std::u16string& shown) {
  words.reset();
  shown.clear();

  const auto point = typed.find(u'.');
  const std::u16string_view baht_part = typed.substr(0, point);
  const std::u16string_view satang_part =
      point == std::u16string_view::npos ? std::u16string_view{} : typed.substr(point + 1);

  CanonicalNumber baht = canonical(baht_part);
  int satang = satang_count(satang_part);
  if (satang == satang_per_baht) {
    baht = plus_one(baht);
    satang = 0;
  }
  // Only a bare -0 reads; a minus sign before any amount makes it negative.
  if (baht.error == NoReading::none && baht.negative && !(is_zero(baht) && satang == 0)) {
    baht.error = NoReading::invalid;
  }
  if (baht.error != NoReading::none) {
    shown = message(baht.error);
    return baht.error;
  }

  // No baht are read for a satang-only amount; a typed zero with no satang is read
  // aloud, so that the unit never stands without a number.
  if (!is_zero(baht) || (satang == 0 && !baht_part.empty())) {
    if (is_zero(baht)) {
      shown.append(words::sun);
      words.append(words::sun);
    } else {
      readdigits(baht, words, shown);
    }
    shown.append(words::baht);
    words.append(words::baht);
  }
  if (satang != 0) {
    readdigits(two_digits(satang), words, shown);
    shown.append(words::satang);
    words.append(words::satang);
  }
  return NoReading::none;
}

}  // namespace baht
