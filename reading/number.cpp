#include "baht/number.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <tuple>

#include "digits.h"
#include "word_roles.h"

namespace baht {
namespace {

using detail::CanonicalNumber;

using words::Role;

// The place words by the power of ten they stand for within a group of six places;
// the units, the power 0, have no word.
constexpr auto place_words = detail::words_by_value<6>(Role::place);
static_assert(place_words[0].empty());

// The digit words by the digit's value.
constexpr auto digit_words = detail::words_by_value<10>(Role::digit);

constexpr std::u16string_view one = detail::word_of(Role::digit, 1);
constexpr std::u16string_view two = detail::word_of(Role::digit, 2);
constexpr std::u16string_view zero = detail::word_of(Role::digit, 0);
constexpr std::u16string_view ten = detail::word_of(Role::place, 1);
constexpr std::u16string_view last_one = detail::word_of(Role::last_one, 1);
constexpr std::u16string_view tens_two = detail::word_of(Role::tens_two, 2);
constexpr std::u16string_view million = detail::word_of(Role::million, 6);

// The words one digit is read with, by the Thai place rules, each rule seeing what
// the ones before it changed. `first` is whether it is the number's leftmost digit.
struct DigitWords {
  std::u16string_view spoken;
  std::u16string_view place;
  int entries;  // how many of the two go into the list
};

constexpr DigitWords read_digit(int p, int digit, bool first) {
  // Copied by their parts: a plain copy of the element, g++ 12 takes at compile time for
  // the element itself, which the assignments below then may not change.
  const std::u16string_view& of_place = place_words[static_cast<std::size_t>(p - 1) % 6];
  const std::u16string_view& of_digit = digit_words[static_cast<std::size_t>(digit)];
  std::u16string_view place(of_place.data(), of_place.size());
  std::u16string_view spoken(of_digit.data(), of_digit.size());
  // Ten is "sip" alone, with no word for the one before it.
  if (place == ten && spoken == one) spoken = u"";
  // A one closing a group of six (units, millions, million-millions) is "et", unless
  // it is the number's first digit: 21 is "yi sip et", one million "nueng lan".
  if (place.empty() && spoken == one && !first) spoken = last_one;
  // Twenty is "yi sip".
  if (place == ten && spoken == two) spoken = tens_two;
  // Places 7 and 13 close a group of six with the word for million, even after a zero.
  if (place.empty() && p > 6) place = million;

  // A spoken digit is always two entries, the empty ones included; a zero is silent
  // but for the million it brings in.
  if (spoken != zero) return {spoken, place, 2};
  if (place == million) return {u"", place, 1};
  return {u"", u"", 0};
}

// The digit loop runs on every keystroke and over whole files, so the rules above are
// worked out once, at compile time, for every place, digit and leading position, in
// both the code units a reading is written in.
using detail::longest_entry;

template <detail::CodeUnit Unit>
struct DigitReading {
  std::array<Unit, 2 * longest_entry * detail::units_per_unit<Unit>> text{};  // for the reading
  std::uint8_t length = 0;
  std::uint8_t count = 0;                 // how many entries go into the list
  std::array<std::uint8_t, 2> entries{};  // which ones, in order
  std::uint8_t word_count = 0;            // how many words the text has
  std::array<std::uint8_t, 2> words{};    // which ones: the entries but the empty ones
};

// `writes_one`: whether a one closing a group is written หนึ่ง, as the spreadsheet
// wording writes it after a zero; its entry stays เอ็ด.
template <detail::CodeUnit Unit>
constexpr DigitReading<Unit> compile(int p, int digit, bool first, bool writes_one) {
  using detail::entry_index;
  const DigitWords words = read_digit(p, digit, first);
  DigitReading<Unit> reading;
  reading.count = static_cast<std::uint8_t>(words.entries);
  reading.entries = words.entries == 2
                        ? std::array{entry_index(words.spoken), entry_index(words.place)}
                        : std::array{entry_index(words.place), std::uint8_t{0}};
  const std::u16string_view written = writes_one && words.spoken == last_one ? one : words.spoken;
  for (auto word : {written, words.place}) {
    const auto text = detail::written<Unit, longest_entry>(word);
    for (Unit c : text.view()) reading.text[reading.length++] = c;
    if (!word.empty()) reading.words[reading.word_count++] = entry_index(word);
  }
  return reading;
}

constexpr std::size_t places = CanonicalNumber::max_digits + 1;  // indexed by place, 1 to 15
template <detail::CodeUnit Unit>
using PlaceTable = std::array<std::array<DigitReading<Unit>, 10>, places>;

template <detail::CodeUnit Unit>
constexpr PlaceTable<Unit> compile_all(bool first, bool writes_one = false) {
  PlaceTable<Unit> table{};
  for (int p = 1; p < static_cast<int>(places); ++p) {
    for (int digit = 0; digit < 10; ++digit) {
      table[p][digit] = compile<Unit>(p, digit, first, writes_one);
    }
  }
  return table;
}

template <detail::CodeUnit Unit>
constexpr std::array<PlaceTable<Unit>, 2> digit_readings{compile_all<Unit>(false),
                                                         compile_all<Unit>(true)};

// The digits after a zero in the spreadsheet wording: after a digit other than zero a
// group's last digit follows สิบ, the tens being the only place right before it, and
// after a zero it follows another place. Written from this table while the digits are
// read, rather than over the shown words afterwards, BM_appendamount_lines/spreadsheet
// took 45 ns a line against 52 (the shown style 44), and baht-words
// --style=spreadsheet 1.03 times as long as the shown style against 1.14 (a million
// amounts to /dev/null, side by side).
template <detail::CodeUnit Unit>
constexpr PlaceTable<Unit> after_zero_readings = compile_all<Unit>(false, true);

// Hands each of `digits` to `put` as the tables read it in `wording`, in reading order:
// the first at its place as the number's first digit, the others at theirs.
template <detail::Wording wording, detail::CodeUnit Unit, class Put>
constexpr void walk_digits(std::string_view digits, Put put) {
  // A readable number has at least one digit; the first is read apart from the others
  // so that the loop need not ask which digit it is at.
  const std::size_t n = digits.size();
  put(digit_readings<Unit>[true][n][digits[0] - '0']);
  for (std::size_t i = 1; i < n; ++i) {
    const PlaceTable<Unit>& table = wording == detail::Wording::spreadsheet && digits[i - 1] == '0'
                                        ? after_zero_readings<Unit>
                                        : digit_readings<Unit>[false];
    put(table[n - i][digits[i] - '0']);
  }
}

// The readings of 1 to 99, which every amount with satang reads, walked from the
// digit tables once, at compile time, so that reading one is a single copy.
template <detail::CodeUnit Unit>
struct SmallReading {
  std::array<Unit, 2 * std::tuple_size_v<decltype(DigitReading<Unit>::text)>> text{};
  std::uint8_t length = 0;
  std::uint8_t count = 0;
  std::array<std::uint8_t, 4> entries{};
  std::uint8_t word_count = 0;
  std::array<std::uint8_t, 4> words{};
};

template <detail::CodeUnit Unit>
constexpr std::array<SmallReading<Unit>, 100> compile_small() {
  std::array<SmallReading<Unit>, 100> table{};
  for (int value = 1; value < 100; ++value) {
    SmallReading<Unit>& small = table[value];
    const char two_digits[] = {static_cast<char>('0' + value / 10),
                               static_cast<char>('0' + value % 10)};
    const std::string_view digits =
        value >= 10 ? std::string_view(two_digits, 2) : std::string_view(two_digits + 1, 1);
    walk_digits<detail::Wording::shown, Unit>(digits, [&small](const DigitReading<Unit>& read) {
      for (std::size_t k = 0; k < read.length; ++k) small.text[small.length++] = read.text[k];
      for (std::size_t k = 0; k < read.count; ++k) small.entries[small.count++] = read.entries[k];
      for (std::size_t k = 0; k < read.word_count; ++k) {
        small.words[small.word_count++] = read.words[k];
      }
    });
  }
  return table;
}

template <detail::CodeUnit Unit>
constexpr std::array<SmallReading<Unit>, 100> small_readings = compile_small<Unit>();

}  // namespace

namespace detail {

namespace {

template <Wording wording, CodeUnit Unit>
void read_in(std::string_view digits, ReadingBuffer<Unit>& out) {
  // The lengths are counted here: the entries are bytes, whose stores may alias
  // anything, and would make the lengths in `out` be kept in memory from digit to
  // digit (changenum took 107 ns a number that way, 88 ns this way).
  std::size_t length = out.length;
  std::size_t count = out.count;
  walk_digits<wording, Unit>(digits, [&](const DigitReading<Unit>& read) {
    length = out.put_at(out.text, length, read.text, read.length);
    count = out.put_at(out.entries, count, read.entries, read.count);
  });
  out.length = length;
  out.count = count;
}

template <Wording wording>
void words_in(std::string_view digits, WrittenWords& out) {
  // The words are the same in either code unit. The count is kept here, as the lengths
  // of read_in are.
  std::size_t count = out.count;
  walk_digits<wording, char16_t>(digits, [&](const DigitReading<char16_t>& read) {
    count = out.put_at(count, read.words, read.word_count);
  });
  out.count = count;
}

}  // namespace

template <CodeUnit Unit>
void readdigits(std::string_view digits, ReadingBuffer<Unit>& out, Wording wording) {
  if (wording == Wording::spreadsheet) {
    read_in<Wording::spreadsheet>(digits, out);
  } else {
    read_in<Wording::shown>(digits, out);
  }
}

template <CodeUnit Unit>
void readdigits(int value, ReadingBuffer<Unit>& out) {
  const SmallReading<Unit>& read = small_readings<Unit>[value];
  out.put_text(read.text, read.length);
  out.put_entries(read.entries, read.count);
}

void digitwords(std::string_view digits, WrittenWords& out, Wording wording) {
  if (wording == Wording::spreadsheet) {
    words_in<Wording::spreadsheet>(digits, out);
  } else {
    words_in<Wording::shown>(digits, out);
  }
}

void digitwords(int value, WrittenWords& out) {
  const SmallReading<char16_t>& read = small_readings<char16_t>[value];
  out.append(read.words, read.word_count);
}

template void readdigits(std::string_view, ReadingBuffer<char16_t>&, Wording);
template void readdigits(std::string_view, ReadingBuffer<char>&, Wording);
template void readdigits(int, ReadingBuffer<char16_t>&);
template void readdigits(int, ReadingBuffer<char>&);

}  // namespace detail

NoReading changenum(std::u16string_view num, SpokenWords& words, std::u16string& reading) {
  CanonicalNumber number;
  detail::canonical(num, number);
  // A minus sign before anything but zero makes the number negative, however large.
  if (number.negative && !number.is_zero()) return NoReading::invalid;
  if (number.error == NoReading::none) {
    detail::ReadingBuffer<char16_t> read;
    detail::readdigits(number.text(), read);
    reading.append(read.written());
    read.append_to(words);
  }
  return number.error;
}

}  // namespace baht
