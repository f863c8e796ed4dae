#include "sample_inputs.h"

#include <array>
#include <random>

namespace baht::bench {
namespace {

// mt19937_64 is the same engine everywhere; the standard distributions are not, so
// the choices below use the engine's output directly.
class Choices {
 public:
  explicit Choices(std::uint64_t seed) : engine_(seed) {}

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

void fill(std::u16string& text, std::size_t length, std::u16string_view characters,
          Choices& choose) {
  while (text.size() < length) text.push_back(choose.one_of(characters));
}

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
  std::size_t digits = 1;
  while (text.size() < length * 3 / 4) {
    const char16_t c = choose.one_of(significant_characters);
    if (c != u' ') ++digits;
    text.push_back(c);
  }
  // Leaves fifteen digits before the point.
  for (char c : "e-" + std::to_string(digits - most_digits))
    text.push_back(static_cast<char16_t>(c));
  text.push_back(u'.');
  fill(text, length, tail_characters, choose);
  return text;
}

}  // namespace

std::vector<SampleNumber> sample_numbers() {
  Choices choose(20240615);
  std::vector<SampleNumber> numbers;
  numbers.reserve(sample_size);
  for (std::size_t i = 0; i < sample_size; ++i) {
    const std::size_t digits = 1 + choose.below(most_digits);
    SampleNumber number{u"", 0};
    for (std::size_t d = 0; d < digits; ++d) {
      const std::size_t digit = d == 0 ? 1 + choose.below(9) : choose.below(10);
      number.text.push_back(ascii_digits[digit]);
      number.value = number.value * 10 + static_cast<std::int64_t>(digit);
    }
    numbers.push_back(std::move(number));
  }
  return numbers;
}

std::span<const std::u16string_view> sample_amounts() {
  return amounts;
}

std::u16string long_amount(std::size_t length, LongShape shape) {
  Choices choose(length);
  return shape == LongShape::padded ? padded(length, choose) : significant(length, choose);
}

}  // namespace baht::bench
