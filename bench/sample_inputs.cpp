/*
 * Makes the benchmarks' input texts, mostly from pseudo-random draws. Each generator that draws
 * starts its own engine, from a fixed seed or from the requested length, so calling it again gives
 * the same texts. That engine passes by reference through the helpers and moves on with every
 * draw, so adding, dropping or reordering a draw changes the texts after it. Lines come from a
 * weighted table of makers, long texts from sections filled up to a target length.
 */
#include "sample_inputs.h"

#include <array>
#include <random>
#include <string>

namespace baht::bench {
namespace {

// mt19937_64 is the same engine everywhere; the standard distributions are not, so
// the choices below use the engine's output directly.
class Choices {
 public:
  explicit Choices(std::uint64_t seed) : engine_(seed) {}

  // The bound must not be 0. A remainder favours low values slightly, which is negligible for
  // bounds this small against 64-bit output.
  std::size_t below(std::size_t bound) { return engine_() % bound; }

  char16_t one_of(std::u16string_view characters) { return characters[below(characters.size())]; }

 private:
  std::mt19937_64 engine_;
};

constexpr std::size_t sample_size = 4096;
constexpr std::size_t most_digits = 15;

constexpr std::u16string_view ascii_digits = u"0123456789";
constexpr std::u16string_view significant_characters = u"0123456789๐๑๒๓๔๕๖๗๘๙ ";
constexpr std::u16string_view tail_characters = u"abcxyzกขค..0123456789 ";

constexpr std::array<std::u16string_view, 18> amounts{u"1,250.50",
                                                      u"99.99",
                                                      u"21.50",
                                                      u".75",
                                                      u"0.999",
                                                      u"999999999999999.99",
                                                      u"123456789012345",
                                                      u" 1 250 . 50 ",
                                                      u"๒๑.๕๐",
                                                      u"๑,๐๐๐,๐๐๐",
                                                      u"1000001000000",
                                                      u"0",
                                                      u"&HFF",
                                                      u"-5",
                                                      u"1e15",
                                                      u"1e400",
                                                      u"15e-1",
                                                      u"12abc"};

// The length is the size the text ends up with, not the number of characters to add; a text
// already that long stays as it is.
void fill(std::u16string& text, std::size_t length, std::u16string_view characters,
          Choices& choose) {
  while (text.size() < length) text.push_back(choose.one_of(characters));
}

// For length 100, padding runs to 50, the whole part and its point to 55, blanks and commas to 75,
// the satang to 77 and the tail to 100.
std::u16string padded(std::size_t length, Choices& choose) {
  std::u16string text;
  fill(text, length / 2, u"0 ,๐", choose);
  text += u"1250.";
  fill(text, length * 3 / 4, u" ,", choose);
  text += u"50";
  fill(text, length, tail_characters, choose);
  return text;
}

std::u16string significant(std::size_t length, Choices& choose) {
  std::u16string text = u"1";
  // Counts the leading 1 and the digits drawn, but not the blanks, because the exponent depends on
  // digits alone: 70 digits give e-55. Fewer than 15 would wrap the unsigned subtraction, hence
  // the minimum length.
  std::size_t digits = 1;
  while (text.size() < length * 3 / 4) {
    const char16_t c = choose.one_of(significant_characters);
    if (c != u' ') ++digits;
    text.push_back(c);
  }
  // Leaves fifteen digits before the point.
  for (char c : "e-" + std::to_string(digits - most_digits))
    text.push_back(static_cast<char16_t>(c));
  // Ends the exponent, since the tail may begin with a digit that would otherwise lengthen it.
  text.push_back(u'.');
  fill(text, length, tail_characters, choose);
  return text;
}

std::string digits(std::size_t count, Choices& choose) {
  // The first digit is 1 to 9, so the number has no leading zero and really is as long as asked.
  std::string text(1, static_cast<char>('1' + choose.below(9)));
  while (text.size() < count) text.push_back(static_cast<char>('0' + choose.below(10)));
  return text;
}

std::string satang(Choices& choose) {
  return {'.', static_cast<char>('0' + choose.below(10)),
          static_cast<char>('0' + choose.below(10))};
}

std::string grouped(std::string_view whole) {
  std::string text;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // Puts a comma wherever a multiple of three digits remains: 1234567 gets one before index 1
    // and index 4, giving 1,234,567.
    if (i > 0 && (whole.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(whole[i]);
  }
  return text;
}

std::string price(Choices& choose) {
  return digits(1 + choose.below(6), choose) + satang(choose);
}

std::string grouped_price(Choices& choose) {
  // Four to seven digits, so that there is at least one comma.
  return grouped(digits(4 + choose.below(4), choose)) + satang(choose);
}

std::string whole_number(Choices& choose) {
  return digits(1 + choose.below(most_digits), choose);
}

std::string satang_only(Choices& choose) {
  return satang(choose);
}

std::string fifteen_digits(Choices& choose) {
  return digits(most_digits, choose) + satang(choose);
}

// U+0E50 to U+0E59 in UTF-8 are E0 B9 90 to E0 B9 99.
std::string thai_digits(Choices& choose) {
  std::string text;
  for (char c : price(choose)) {
    if (c == '.') {
      text.push_back(c);
    } else {
      // The digit's value is added to the last byte: 5 gives E0 B9 95.
      text += {'\xE0', '\xB9', static_cast<char>(0x90 + (c - '0'))};
    }
  }
  return text;
}

std::string with_blanks(Choices& choose) {
  std::string text;
  for (char c : grouped_price(choose)) {
    // Commas turn into blanks, and about one character in four gets a further blank after it, so
    // blanks can double up or end the line.
    text.push_back(c == ',' ? ' ' : c);
    if (choose.below(4) == 0) text.push_back(' ');
  }
  return text;
}

std::string without_reading(Choices& choose) {
  constexpr std::array<std::string_view, 5> texts{"-5", "1e15", "1e400", "15e-1", "-0.50"};
  return std::string(texts[choose.below(texts.size())]);
}

struct LineKind {
  std::size_t weight;  // out of 100
  std::string (*make)(Choices&);
};

constexpr std::array<LineKind, 8> line_kinds{{{30, price},
                                              {15, grouped_price},
                                              {20, whole_number},
                                              {10, satang_only},
                                              {10, thai_digits},
                                              {8, with_blanks},
                                              {5, fifteen_digits},
                                              {2, without_reading}}};
// A roll is 0 to 99, so with weights adding up to 100 each roll falls to exactly one kind.
static_assert([] {
  std::size_t sum = 0;
  for (const LineKind& kind : line_kinds) sum += kind.weight;
  return sum;
}() == 100);

}  // namespace

std::vector<std::string> amount_lines(std::size_t count) {
  Choices choose(15'250'50);
  std::vector<std::string> lines;
  lines.reserve(count);
  while (lines.size() < count) {
    // Walks the table, taking off the weights passed: a roll of 47 becomes 17 after the first kind
    // and 2 after the second, which is below 20 and picks whole_number.
    std::size_t roll = choose.below(100);
    for (const LineKind& kind : line_kinds) {
      if (roll < kind.weight) {
        lines.push_back(kind.make(choose));
        break;
      }
      roll -= kind.weight;
    }
  }
  return lines;
}

std::vector<SampleNumber> sample_numbers() {
  Choices choose(20240615);
  std::vector<SampleNumber> numbers;
  numbers.reserve(sample_size);
  for (std::size_t i = 0; i < sample_size; ++i) {
    const std::size_t digits = 1 + choose.below(most_digits);
    SampleNumber number{u"", 0};
    for (std::size_t d = 0; d < digits; ++d) {
      // No leading zero, so the text has as many digits as drawn and matches its value, which at
      // 15 digits fits easily in 64 bits.
      const std::size_t digit = d == 0 ? 1 + choose.below(9) : choose.below(10);
      number.text.push_back(ascii_digits[digit]);
      number.value = number.value * 10 + static_cast<std::int64_t>(digit);
    }
    numbers.push_back(std::move(number));
  }
  return numbers;
}

std::span<const std::u16string_view> sample_amounts() {
  // The span refers to a constant array of literals, so it stays valid for the whole run.
  return amounts;
}

std::u16string long_amount(std::size_t length, LongShape shape) {
  Choices choose(length);
  return shape == LongShape::padded ? padded(length, choose) : significant(length, choose);
}

}  // namespace baht::bench
