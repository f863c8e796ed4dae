#include "english.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "wrong_table.h"

namespace baht::detail {
namespace {

// The words of the English readings, in UTF-16; their UTF-8 is made from them below.
constexpr auto english_words = std::to_array<std::u16string_view>({
    u"Zero",     u"One",      u"Two",     u"Three",     u"Four",     u"Five",     u"Six",
    u"Seven",    u"Eight",    u"Nine",    u"Ten",       u"Eleven",   u"Twelve",   u"Thirteen",
    u"Fourteen", u"Fifteen",  u"Sixteen", u"Seventeen", u"Eighteen", u"Nineteen", u"Twenty",
    u"Thirty",   u"Forty",    u"Fifty",   u"Sixty",     u"Seventy",  u"Eighty",   u"Ninety",
    u"Hundred",  u"Thousand", u"Million", u"Billion",   u"Trillion", u"Baht",     u"and",
    u"Satang",   u"Only",     u"Minus",
});

// Their places in the list: each number below twenty is its own.
constexpr std::uint8_t first_ten = 18;  // Twenty is the tens digit 2
constexpr std::uint8_t hundred = 28;
constexpr std::uint8_t first_scale = 28;  // Thousand is the group of three places 1
constexpr std::uint8_t baht_word = 33;
constexpr std::uint8_t and_word = 34;
constexpr std::uint8_t satang_word = 35;
constexpr std::uint8_t only = 36;
constexpr std::uint8_t minus = 37;
static_assert(english_words[19] == u"Nineteen" && english_words[first_ten + 2] == u"Twenty" &&
              english_words[hundred] == u"Hundred" &&
              english_words[first_scale + 1] == u"Thousand" &&
              english_words[first_scale + 4] == u"Trillion" &&
              english_words[baht_word] == u"Baht" && english_words[and_word] == u"and" &&
              english_words[satang_word] == u"Satang" && english_words[only] == u"Only" &&
              english_words[minus] == u"Minus");

// An amount in English: the groups of three places from the highest, each but the last
// followed by its scale, with no "and" within the number; the hundreds, then the tens
// hyphenated to the units (Seven Hundred Seventy-Seven); Baht, then "and" and the
// Satang, or Only after a whole number of baht; satang alone without Baht; Minus
// before a negative amount. `Sink` takes each word by its place in english_words:
// `word` after a blank, unless it is the first, and `joined` after a hyphen.
template <class Sink>
constexpr void write_group(int value, Sink& sink) {
  if (value >= 100) {
    sink.word(static_cast<std::uint8_t>(value / 100));
    sink.word(hundred);
    value %= 100;
  }
  if (value >= 20) {
    sink.word(static_cast<std::uint8_t>(first_ten + value / 10));
    if (value % 10 != 0) sink.joined(static_cast<std::uint8_t>(value % 10));
  } else if (value != 0) {
    sink.word(static_cast<std::uint8_t>(value));
  }
}

template <class Sink>
constexpr void write_number(std::string_view digits, Sink& sink) {
  if (digits == "0") {
    sink.word(0);
    return;
  }
  std::size_t groups = (digits.size() + 2) / 3;
  std::size_t length = digits.size() - 3 * (groups - 1);  // of the highest group
  for (std::size_t start = 0; groups-- > 0; start += length, length = 3) {
    int value = 0;
    for (const char digit : digits.substr(start, length)) value = value * 10 + (digit - '0');
    if (value == 0) continue;
    sink.group(value);
    if (groups != 0) sink.word(static_cast<std::uint8_t>(first_scale + groups));
  }
}

template <class Sink>
constexpr void write_words(const ExactAmount& amount, Sink& sink) {
  if (amount.negative) sink.word(minus);
  const bool baht = amount.baht() != "0" || amount.satang == 0;
  if (baht) {
    write_number(amount.baht(), sink);
    sink.word(baht_word);
  }
  if (amount.satang == 0) {
    sink.word(only);
    return;
  }
  if (baht) sink.word(and_word);
  sink.group(amount.satang);
  sink.word(satang_word);
}

template <CodeUnit Unit>
constexpr auto english_texts = [] {
  constexpr std::size_t longest =
      std::max_element(english_words.begin(), english_words.end(), [](auto a, auto b) {
        return a.size() < b.size();
      })->size();
  std::array<Written<Unit, longest>, english_words.size()> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts[i] = written<Unit, longest>(english_words[i]);
  return texts;
}();

// The text of a number below a thousand, as write_group writes it.
template <CodeUnit Unit>
struct GroupText {
  static constexpr std::size_t room = 16;  // Seventy-Seven, Seven Hundred
  std::array<Unit, room> units{};
  std::uint8_t length = 0;
};

template <CodeUnit Unit>
struct GroupWriter {
  GroupText<Unit>& out;

  constexpr void put(char16_t c) {
    if (out.length == GroupText<Unit>::room) wrong_table("a group's words longer than its room");
    out.units[out.length++] = static_cast<Unit>(c);
  }
  constexpr void word(std::uint8_t index) {
    if (out.length != 0) put(u' ');
    for (const char16_t c : english_words[index]) put(c);
  }
  constexpr void joined(std::uint8_t index) {
    put(u'-');
    for (const char16_t c : english_words[index]) put(c);
  }
};

// The texts of 1 to 99 (Seventy-Seven) and of the hundreds 100 to 900 (Seven Hundred),
// by their value and their hundreds digit, so that a group is written in at most two
// copies rather than a copy a word and one a blank or hyphen. Written word by word,
// the benchmark's amounts took 53 ns a line of BM_appendamount_lines/english against
// 44, and baht-words --style=english 1.15 times as long (67 against 58 ms, a million
// amounts to /dev/null, side by side).
template <CodeUnit Unit, int step, std::size_t count>
constexpr auto group_texts = [] {
  std::array<GroupText<Unit>, count> texts{};
  for (std::size_t k = 1; k < count; ++k) {
    GroupWriter<Unit> writer{texts[k]};
    write_group(static_cast<int>(k) * step, writer);
  }
  return texts;
}();
template <CodeUnit Unit>
constexpr const auto& below_hundred = group_texts<Unit, 1, 100>;
template <CodeUnit Unit>
constexpr const auto& hundreds = group_texts<Unit, 100, 10>;

// Writes the words into a reading.
template <CodeUnit Unit>
struct EnglishText {
  ReadingBuffer<Unit>& reading;
  bool first = true;

  void word(std::uint8_t index) {
    if (!first) reading.put_text(Unit{' '});
    first = false;
    reading.put_text(english_texts<Unit>[index]);
  }
  void joined(std::uint8_t index) {
    reading.put_text(Unit{'-'});
    reading.put_text(english_texts<Unit>[index]);
  }
  void group(int value) {
    if (value >= 100) {
      put_group(hundreds<Unit>[static_cast<std::size_t>(value / 100)]);
      value %= 100;
    }
    if (value != 0) put_group(below_hundred<Unit>[static_cast<std::size_t>(value)]);
  }
  void put_group(const GroupText<Unit>& text) {
    if (!first) reading.put_text(Unit{' '});
    first = false;
    reading.put_text(text.units, text.length);
  }
};

// Counts the code units the words take, so that the longest reading is known at
// compile time.
template <CodeUnit Unit>
struct EnglishLength {
  std::size_t units = 0;
  constexpr void word(std::uint8_t index) {
    units += (units != 0) + english_texts<Unit>[index].length;
  }
  constexpr void joined(std::uint8_t index) { units += 1 + english_texts<Unit>[index].length; }
  constexpr void group(int value) { write_group(value, *this); }
};

template <CodeUnit Unit>
constexpr std::size_t english_length(const ExactAmount& amount) {
  EnglishLength<Unit> length;
  write_words(amount, length);
  return length.units;
}

// The longest reading has the longest group of three everywhere, and the reading
// buffer has room for it.
template <CodeUnit Unit>
constexpr bool english_fits = [] {
  constexpr auto group_length = [](int value) {
    EnglishLength<Unit> length;
    write_group(value, length);
    return length.units;
  };
  for (int value = 1; value < 1000; ++value) {
    if (group_length(value) > group_length(777)) return false;
    if (value < 100 && group_length(value) > group_length(77)) return false;
  }
  ExactAmount longest{.length = ExactAmount::max_digits, .satang = 77, .negative = true};
  longest.digits.fill('7');
  return english_length<Unit>(longest) <= ReadingBuffer<Unit>::text_room;
}();
static_assert(english_fits<char16_t> && english_fits<char>);

}  // namespace

template <CodeUnit Unit>
void write_english(const ExactAmount& amount, ReadingBuffer<Unit>& reading) {
  EnglishText<Unit> text{reading};
  write_words(amount, text);
}

template void write_english(const ExactAmount&, ReadingBuffer<char16_t>&);
template void write_english(const ExactAmount&, ReadingBuffer<char>&);

}  // namespace baht::detail
