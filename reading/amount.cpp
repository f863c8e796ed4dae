#include "baht/amount.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "amount_end.h"
#include "characters.h"
#include "reading_buffer.h"
#include "word_roles.h"
#include "writer.h"

namespace baht {
namespace {

using detail::CanonicalNumber;
using detail::character_at;
using detail::CodeUnit;
using detail::entry_index;
using detail::ReadingBuffer;

constexpr int satang_per_baht = 100;

// The word an amount in figures may end with.
constexpr std::uint8_t baht_entry = entry_index(detail::word_of(words::Role::unit, 0));

template <CodeUnit Unit>
using Text = std::basic_string_view<Unit>;

// The text from its number on: the skipped characters, baht signs and THB codes before
// it are passed over, in any order. `marked` tells whether there was a sign or a code.
template <CodeUnit Unit>
Text<Unit> from_the_number(Text<Unit> typed, bool& marked) {
  std::size_t start = 0;
  for (;;) {
    DecodedCharacter c{};
    while (start < typed.size() && detail::is_skipped((c = character_at(typed, start)).value)) {
      start += c.length;
    }
    const Text<Unit> rest = typed.substr(start);
    if (!rest.empty() && c.value == detail::baht_sign) {  // c is rest's first character
      start += c.length;
    } else if (detail::starts_with_baht_code(rest)) {
      start += detail::baht_code.size();
    } else {
      return rest;
    }
    marked = true;
  }
}

// The satang of the text after the point, and the code units read before the first
// that is no digit.
struct Satang {
  detail::SatangDigits digits;
  std::size_t read = 0;
};

// The satang's digits end at the first character that is neither a digit nor skipped.
template <CodeUnit Unit>
Satang read_satang(Text<Unit> part) {
  Satang satang;
  std::size_t i = 0;
  while (i < part.size()) {
    const DecodedCharacter c = character_at(part, i);
    const int digit = detail::quick_digit_class(c.value);
    if (digit == detail::other_character) break;
    i += c.length;
    if (digit != detail::skipped_character) satang.digits.add(digit);
  }
  satang.read = i;
  return satang;
}

// An amount as typed, before it is read.
struct Amount {
  NoReading error = NoReading::none;  // that of the amount's magnitude
  // The magnitude's baht, a rounded-up satang carried, and in it the amount: its
  // satang (0 to 99) and its sign, a minus sign before a value other than zero.
  CanonicalNumber baht;
  bool nothing = false;  // only skipped characters were typed
  // Where the number starts, after the blanks and currency marks before it.
  std::size_t number_at = 0;
  // Where the number's digits end: nothing after them was read (100 of 100O), but
  // the blanks and the currency mark that may stand after an amount.
  std::size_t digits_end = 0;

  [[nodiscard]] const ExactAmount& exact() const { return baht.value; }
  // Whether the amount comes to zero once its satang are rounded.
  [[nodiscard]] bool rounds_to_zero() const { return baht.is_zero() && exact().satang == 0; }
};

// Whether a number may start with `c`: a digit, a sign, the point, or the & of &H and
// &O. A text that starts with anything else is no amount, whatever follows.
constexpr bool may_start_number(char32_t c) {
  return detail::decimal_digit(c) || c == U'+' || c == U'-' || c == U'.' || c == U'&';
}

// The end of `typed` when all of it from `at` on is what may stand after an amount:
// blanks, and a baht sign or บาท; `at` otherwise.
template <CodeUnit Unit>
std::size_t end_of_trailing_mark(Text<Unit> typed, std::size_t at) {
  const auto skip_blanks = [&typed](std::size_t from) {
    while (from < typed.size()) {
      const DecodedCharacter c = character_at(typed, from);
      if (!detail::is_skipped(c.value)) break;
      from += c.length;
    }
    return from;
  };
  std::size_t end = skip_blanks(at);
  const Text<Unit> rest = typed.substr(end);
  if (rest.starts_with(detail::entry_texts<Unit>[baht_entry].view())) {
    end += detail::entry_texts<Unit>[baht_entry].length;
  } else if (!rest.empty() && character_at(rest, 0).value == detail::baht_sign) {
    end += character_at(rest, 0).length;
  }
  end = skip_blanks(end);
  return end == typed.size() ? end : at;
}

// Makes `amount`, whose baht are read, the amount of them and of `satang`: a minus sign
// counts before a value other than zero, and satang that round up to 100 carry a baht.
void settle(Amount& amount, const detail::SatangDigits& satang) {
  const bool negative = amount.baht.negative && !(amount.baht.is_zero() && !satang.nonzero);
  const int rounded = satang.rounded();
  if (rounded == satang_per_baht) amount.baht = detail::plus_one(amount.baht);
  amount.baht.value.satang = rounded % satang_per_baht;
  amount.baht.value.negative = negative;
  amount.error = amount.baht.error;
}

// Reads `typed` into `amount`, as yet untouched, in place: its digits are written one
// at a time, and a copy of them made at once waits for those writes (an Amount returned
// and copied into its Outcome made appendamount take 54 ns a line of
// BM_appendamount_lines/shown against 47).
template <CodeUnit Unit>
void parse_amount(Text<Unit> typed, Amount& amount) {
  bool marked = false;
  const Text<Unit> number = from_the_number(typed, marked);
  if (number.empty()) {
    amount.nothing = !marked;
    if (marked) amount.error = NoReading::no_digit;
    return;
  }
  amount.number_at = static_cast<std::size_t>(number.data() - typed.data());
  if (!may_start_number(character_at(number, 0).value)) {
    amount.error = NoReading::no_start;
    return;
  }

  // An ASCII byte of UTF-8 is always a character of its own, so the point is found by
  // its code unit in either form.
  const auto point = number.find(Unit{'.'});
  detail::canonical(number.substr(0, point), amount.baht);
  const Satang satang =
      read_satang(point == Text<Unit>::npos ? Text<Unit>{} : number.substr(point + 1));
  // Text that is no number reads no satang after it; a baht part of nothing or a sign
  // alone leaves the digits to the satang.
  using Found = CanonicalNumber::Found;
  if (amount.baht.found == Found::no_number ||
      (amount.baht.found != Found::digits && !satang.digits.any)) {
    amount.error = NoReading::no_digit;
    return;
  }

  // Nothing after the satang's digits is read, nor after the baht's without a point.
  amount.digits_end =
      amount.number_at + (point == Text<Unit>::npos ? amount.baht.read : point + 1 + satang.read);
  settle(amount, satang.digits);
}

// The figures of an amount before any are found, copied from here to start the
// digits again: a temporary made in place and copied waits for its own byte writes
// (a store not forwarded to the wider read): with the temporary, the benchmark's
// strictly refused amounts ten times over (930,680 lines) took baht-words 78.9 ms,
// against 75.9 from here.
constexpr ExactAmount no_figures{};

// The amount of a text that is, all of it, an amount, from the figures the strict
// reading found in it: what parse_amount reads of the same text.
void whole_amount(const detail::StrictScan& scan, std::size_t size, Amount& amount) {
  detail::CanonicalNumber& baht = amount.baht;
  if (scan.baht_digits > ExactAmount::max_digits) {
    baht.error = NoReading::too_large;
    baht.value = no_figures;
  } else if (scan.baht_digits != 0) {
    baht.value.length = static_cast<std::uint8_t>(scan.baht_digits);
  }
  baht.negative = scan.minus;
  amount.digits_end = size;  // after the digits, only blanks and a currency mark
  settle(amount, scan.satang);
}

// The messages in either form, by reason.
constexpr std::size_t longest_message = [] {
  std::size_t longest = 0;
  for (const auto& texts : no_reading_texts) longest = std::max(longest, texts.message.size());
  return longest;
}();

template <CodeUnit Unit>
constexpr auto message_texts = [] {
  std::array<detail::Written<Unit, longest_message>, no_reading_texts.size()> texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i] = detail::written<Unit, longest_message>(no_reading_texts[i].message);
  }
  return texts;
}();

// What a caller is told of a text beside its reading: why it has none; or that, where
// its amount stops and how much of it a lenient reading read (AmountReading), which a
// strict reading of a text that is more than an amount learns only by reading it
// leniently as well.
enum class Told : std::uint8_t { why, where };

// What `typed` is an amount of.
struct Outcome {
  NoReading why = NoReading::none;
  Amount amount;
  // Read strictly, where its amount stops (amountend); 0 read leniently.
  std::size_t end = 0;
  // Whether its words are to be spoken: what is spoken stays the program's reading,
  // which a negative amount has not.
  bool spoken = false;
};

// What `typed` is an amount of in `strictness`, and why it is none. A text of digits
// alone is read from them; any other, leniently, by the parse. Read strictly, a text
// that is all of it an amount is read from the figures the table finds on the way
// (StrictScan); one of which no start is one reads as it does leniently when that is
// as nothing, or as no digit or no start; any other is more than an amount, and is
// read leniently only when the caller is to be told `where`.
template <CodeUnit Unit>
void amount_of(Text<Unit> typed, Strictness strictness, Told told, Outcome& outcome) {
  Amount& amount = outcome.amount;
  // The digits are found into the amount's own, where the reading looks for them.
  detail::StrictScan scan;
  if (detail::scan_digits(typed, scan, amount.baht.value)) {
    outcome.end = scan.end;
    whole_amount(scan, typed.size(), amount);
    outcome.why = amount.error;
    return;
  }
  amount.baht.value = no_figures;
  if (strictness == Strictness::lenient) {
    parse_amount(typed, amount);
    outcome.why = amount.error;
    return;
  }
  // A scan of its own, made in place by the call: assigned to `scan`, its copy waited
  // for the call's writes, and plain output of the benchmark's million amounts took
  // 64.5 ms, against 63.0 so.
  const detail::StrictScan strict = detail::scan_strictly(typed, amount.baht.value);
  outcome.end = strict.end;
  if (strict.whole) {
    whole_amount(strict, typed.size(), amount);
    outcome.why = amount.error;
    return;
  }
  amount.baht.value = no_figures;
  if (strict.end == 0 || told == Told::where) parse_amount(typed, amount);
  const bool reads = strict.end == 0 && (amount.nothing || amount.error == NoReading::no_digit ||
                                         amount.error == NoReading::no_start);
  outcome.why = reads ? amount.error : NoReading::not_whole;
}

// What `typed` reads as in `style` and `strictness`, with its reading in `reading` when
// it has one, which is empty for an amount that reads as nothing. Inlined into each of
// its callers: called from reading_of as well, it was not, and the UTF-16 form took 5 %
// longer (84 against 80 ns a line of BM_readamount_lines).
template <CodeUnit Unit>
[[gnu::always_inline]] inline Outcome read(Text<Unit> typed, Style style, Strictness strictness,
                                           ReadingBuffer<Unit>& reading, detail::Spoken spoken,
                                           Told told) {
  Outcome outcome;
  amount_of(typed, strictness, told, outcome);
  const Amount& amount = outcome.amount;
  // The program has no reading for a negative amount, however large; only the styles
  // that read one do, and one that rounds to zero is read as zero.
  const bool speaks_negative =
      amount.exact().negative && !(amount.error == NoReading::none && amount.rounds_to_zero());
  outcome.spoken = !speaks_negative;
  NoReading& why = outcome.why;
  if (why != NoReading::no_digit && why != NoReading::not_whole && speaks_negative &&
      !detail::reads_negative(style)) {
    why = NoReading::invalid;
  }
  if (why != NoReading::none || amount.nothing) return outcome;

  detail::write(amount.exact(), style, reading, spoken);
  return outcome;
}

template <CodeUnit Unit>
NoReading read_listed(Text<Unit> typed, SpokenWords& words, std::basic_string<Unit>& text,
                      Style style, Strictness strictness) {
  ReadingBuffer<Unit> reading;
  const Outcome outcome = read(typed, style, strictness, reading, detail::Spoken::words, Told::why);
  const NoReading why = outcome.why;
  reading.assign_to(words, why == NoReading::none && outcome.spoken ? reading.count : 0);
  if (why != NoReading::none) {
    text = message_texts<Unit>[static_cast<std::size_t>(why)].view();
    return why;
  }
  text = reading.written();
  return NoReading::none;
}

// Where in `typed`, which reads as `outcome` says, the reading stops.
std::size_t position_in(const Outcome& outcome) {
  return outcome.why == NoReading::not_whole  ? outcome.end
         : outcome.why == NoReading::no_start ? outcome.amount.number_at
                                              : 0;
}

// Where in `typed`, which reads as `outcome` says, the reading stops, and how much of
// it was read, into `value`.
template <CodeUnit Unit, class Value>
void place_in(Text<Unit> typed, const Outcome& outcome, Value& value) {
  const Amount& amount = outcome.amount;
  value.why = outcome.why;
  value.position = position_in(outcome);
  value.read_length = amount.digits_end != 0 ? end_of_trailing_mark(typed, amount.digits_end) : 0;
}

static_assert(ReadingBuffer<char>::text_room == longest_reading);

// Makes `value` what `typed` read as, `outcome`, says of it, with `reading`'s text
// given to `text_of`, which gives the value's text.
template <CodeUnit Unit, class String, class TextOf>
void describe(Text<Unit> typed, Style style, const Outcome& outcome,
              const ReadingBuffer<Unit>& reading, AmountReading<String>& value, TextOf text_of) {
  place_in(typed, outcome, value);
  value.amount = {};
  value.text = Text<Unit>{};
  if (outcome.why != NoReading::none || outcome.amount.nothing) return;
  value.text = text_of(reading.written());
  value.amount = outcome.amount.exact();
  value.amount.negative = value.amount.negative && detail::reads_negative(style);
}

template <CodeUnit Unit>
void describe(Text<Unit> typed, Style style, const Outcome& outcome,
              const ReadingBuffer<Unit>& reading, AmountReading<std::basic_string<Unit>>& value) {
  describe(typed, style, outcome, reading, value, [](Text<Unit> text) { return text; });
}

template <CodeUnit Unit>
AmountReading<std::basic_string<Unit>> reading_value(Text<Unit> typed, Style style,
                                                     Strictness strictness) {
  ReadingBuffer<Unit> reading;
  const Outcome outcome = read(typed, style, strictness, reading, detail::Spoken::no, Told::where);
  AmountReading<std::basic_string<Unit>> value;
  describe(typed, style, outcome, reading, value);
  return value;
}

template <CodeUnit Unit>
FiguresReading figures_value(Text<Unit> typed, Strictness strictness) {
  Outcome outcome;
  amount_of(typed, strictness, Told::where, outcome);
  const Amount& amount = outcome.amount;
  FiguresReading value;
  place_in(typed, outcome, value);
  value.nothing = amount.nothing && outcome.why == NoReading::none;
  if (outcome.why == NoReading::none && !amount.nothing) value.amount = amount.exact();
  return value;
}

// Whether `amount` is an amount: baht below 10^15 in digits without a leading zero,
// and 0 to 99 satang.
bool well_formed(const ExactAmount& amount) {
  const std::string_view baht{amount.digits.data(),
                              std::min<std::size_t>(amount.length, amount.digits.size())};
  return amount.length >= 1 && amount.length <= ExactAmount::max_digits &&
         std::all_of(baht.begin(), baht.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         (baht.size() == 1 || baht[0] != '0') && amount.satang >= 0 &&
         amount.satang < satang_per_baht;
}

// Whether `style` writes `amount`: NoReading::invalid for an amount that is not one or
// that the style has no text of.
NoReading writable(const ExactAmount& amount, Style style) {
  return well_formed(amount) && detail::writes(style, amount) ? NoReading::none
                                                              : NoReading::invalid;
}

// Writes `amount` in `style` into `reading` and rebuilds `words`; nothing is written for
// an amount that is not writable.
template <CodeUnit Unit>
NoReading write_words(const ExactAmount& amount, Style style, ReadingBuffer<Unit>& reading,
                      SpokenWords& words) {
  const NoReading why = writable(amount, style);
  if (why != NoReading::none) {
    reading.assign_to(words, 0);
    return why;
  }
  detail::write(amount, style, reading, detail::Spoken::words);
  // What is spoken stays the program's reading, which a negative amount has not.
  reading.assign_to(words, amount.negative && !amount.is_zero() ? 0 : reading.count);
  return NoReading::none;
}

template <CodeUnit Unit>
NoReading append_written(const ExactAmount& amount, std::basic_string<Unit>& out, Style style) {
  const NoReading why = writable(amount, style);
  if (why != NoReading::none) return why;
  ReadingBuffer<Unit> reading;
  detail::write(amount, style, reading, detail::Spoken::no);
  out += reading.written();
  return NoReading::none;
}

template <CodeUnit Unit>
NoReading write_listed(const ExactAmount& amount, SpokenWords& words, std::basic_string<Unit>& text,
                       Style style) {
  ReadingBuffer<Unit> reading;
  const NoReading why = write_words(amount, style, reading, words);
  text = why == NoReading::none ? reading.written()
                                : message_texts<Unit>[static_cast<std::size_t>(why)].view();
  return why;
}

}  // namespace

NoReading writeamount(const ExactAmount& amount, SpokenWords& words, std::u16string& text,
                      Style style) {
  return write_listed(amount, words, text, style);
}

NoReading writeamount(const ExactAmount& amount, SpokenWords& words, std::string& text,
                      Style style) {
  return write_listed(amount, words, text, style);
}

NoReading appendamount(const ExactAmount& amount, std::u16string& out, Style style) {
  return append_written(amount, out, style);
}

NoReading appendamount(const ExactAmount& amount, std::string& out, Style style) {
  return append_written(amount, out, style);
}

NoReading writeamount(const ExactAmount& amount, SpokenWords& words) {
  ReadingBuffer<char> reading;
  return write_words(amount, Style::shown, reading, words);
}

NoReading readamount(std::u16string_view typed, SpokenWords& words, std::u16string& text,
                     Style style, Strictness strictness) {
  return read_listed(typed, words, text, style, strictness);
}

NoReading readamount(std::string_view typed, SpokenWords& words, std::string& text, Style style,
                     Strictness strictness) {
  return read_listed(typed, words, text, style, strictness);
}

NoReading appendamount(std::string_view typed, std::string& out, Style style,
                       Strictness strictness) {
  std::size_t position = 0;
  return appendamount(typed, out, position, style, strictness);
}

NoReading appendamount(std::string_view typed, std::string& out, std::size_t& position, Style style,
                       Strictness strictness) {
  ReadingBuffer<char> reading;
  const Outcome outcome = read(typed, style, strictness, reading, detail::Spoken::no, Told::why);
  out += reading.written();
  position = position_in(outcome);
  return outcome.why;
}

AmountReading<std::string_view> reading_of(std::string_view typed,
                                           std::span<char, longest_reading> room, Style style,
                                           Strictness strictness) {
  ReadingBuffer<char> reading;
  const Outcome outcome = read(typed, style, strictness, reading, detail::Spoken::no, Told::where);
  AmountReading<std::string_view> value;
  describe(typed, style, outcome, reading, value, [room](std::string_view text) {
    std::memcpy(room.data(), text.data(), text.size());
    return std::string_view(room.data(), text.size());
  });
  return value;
}

FiguresReading readfigures(std::u16string_view typed, Strictness strictness) {
  return figures_value(typed, strictness);
}

FiguresReading readfigures(std::string_view typed, Strictness strictness) {
  return figures_value(typed, strictness);
}

AmountReading<std::u16string> reading_of(std::u16string_view typed, Style style,
                                         Strictness strictness) {
  return reading_value(typed, style, strictness);
}

AmountReading<std::string> reading_of(std::string_view typed, Style style, Strictness strictness) {
  return reading_value(typed, style, strictness);
}

void readamount(std::string_view typed, SpokenWords& words, AmountReading<std::string>& value,
                Style style, Strictness strictness) {
  ReadingBuffer<char> reading;
  const Outcome outcome =
      read(typed, style, strictness, reading, detail::Spoken::words, Told::where);
  reading.assign_to(words, outcome.why == NoReading::none && outcome.spoken ? reading.count : 0);
  describe(typed, style, outcome, reading, value);
}

}  // namespace baht
