#include "number.h"

#include <array>

#include "vocabulary.h"

namespace baht {
namespace {

// Place words by (place mod 6), place 1 being the units; the units have no word, and
// places 7 and 13 become "million" below.
constexpr std::array<std::u16string_view, 6> place_words{words::saen, u"",         words::sip,
                                                         words::roi,  words::phan, words::muen};
static_assert(place_words[1].empty());

// Digit words by the digit's value.
constexpr std::array<std::u16string_view, 10> digit_words{
    words::sun, words::nueng, words::song, words::sam,  words::si,
    words::ha,  words::hok,   words::chet, words::paet, words::kao};

}  // namespace

void readdigits(const CanonicalNumber& number, SpokenWords& words, std::u16string& reading) {
  const auto n = static_cast<std::int16_t>(number.length);
  for (std::int16_t i = 1; i <= n; ++i) {
    const int p = n - i + 1;
    std::u16string_view place = place_words[p % 6];
    std::u16string_view digit = digit_words[number.digits[i - 1] - '0'];

    // Ten is "sip" alone, with no word for the one before it.
    if (place == words::sip && digit == words::nueng) digit = u"";
    // A one closing a group of six (units, millions, million-millions) is "et"...
    if (place.empty() && digit == words::nueng && n != 1) digit = words::et;
    // ...unless it is the number's first digit: one million is "nueng lan".
    if (digit == words::et && i == 1 && n > 1) digit = words::nueng;
    // Twenty is "yi sip".
    if (place == words::sip && digit == words::song) digit = words::yi;
    // Places 7 and 13 close a group of six: the word for million, even after a zero.
    if (place.empty() && p > 6) place = words::lan;

    if (digit != words::sun) {
      reading.append(digit).append(place);
      words.append(digit);
      words.append(place);
    } else if (place == words::lan) {
      reading.append(place);
      words.append(place);
    }
  }
}

NoReading changenum(std::u16string_view num, SpokenWords& words, std::u16string& reading) {
  const CanonicalNumber number = canonical(num);
  if (number.error == NoReading::none) readdigits(number, words, reading);
  return number.error;
}

}  // namespace baht
