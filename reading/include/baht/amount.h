// SPDX-License-Identifier: MIT
#pragma once

// The amount reader: the text of the amount box as baht and satang in Thai words.

#include "baht/requires_cxx20.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "baht/exact_amount.h"
#include "baht/no_reading.h"
#include "baht/spoken_words.h"
#include "baht/style.h"

namespace baht {

// How much of a text must be an amount for it to be read.
enum class Strictness : std::uint8_t {
  // As the amount box reads: the number is what the text starts with, and the rest is
  // passed over (12abc is twelve baht, 1,5 fifteen, 1.2.3 one baht twenty satang).
  lenient,
  // All of it: an amount as amountend takes one, or no reading (NoReading::not_whole).
  strict,
};

// The length of the longest start of `typed` that is, all of it, an amount: typed.size()
// when the whole text is one, 0 when no start of it is. An amount is, in this order:
// - blanks and currency marks: a baht sign ฿ or the code THB, in any case;
// - an optional sign, + or -, and blanks;
// - digits, ASCII or Thai, grouped if at all in threes by single separators between
//   them: a comma, a blank, a no-break space U+00A0 or U+202F, or a thin space U+2009
//   (1,250, 1 250 000); or nothing before the point (.5);
// - optionally a point followed by one digit or more;
// - blanks, one ฿ or บาท, and blanks.
// The blanks are those the lenient reading skips but the comma: spaces, tabs, line
// feeds and the no-break and thin spaces; the zero-width space U+200B, the word
// joiner U+2060 and the byte-order mark U+FEFF count as nothing wherever they stand. In code units
// of `typed`; the UTF-8 form gives the length of the same start of the same text decoded.
[[nodiscard]] std::size_t amountend(std::u16string_view typed);
[[nodiscard]] std::size_t amountend(std::string_view typed);

// Reads the text of the amount box. A baht sign or the code THB before the number, and
// blanks around them, are skipped. The text before the first "." is the number of
// baht; the digits after it are the satang, hundredths of a baht, rounded to the
// nearest satang. Rebuilds `words` from scratch and replaces `text` with the reading
// written in `style`; as shown, it is exactly the entries of `words` run together.
//
// - Text with nothing but skipped characters (blanks, commas, invisible separators),
//   the empty text included, reads as nothing: `words` and `text` stay empty and the
//   result is NoReading::none.
// - An amount without a reading leaves `words` empty, puts the message to show into
//   `text` and says why: a text that starts with what cannot start a number (abc,
//   $5, (5.00): anything but a digit, a sign, the point or &H/&O once the blanks and
//   currency marks before it are passed over), a text with no digit in its number (-,
//   ., &H), a negative
//   amount but one that comes to zero, a fraction of a baht in the baht part, and
//   10^15 baht or more.
// - In the spreadsheet and English styles a negative amount is read, with ลบ or Minus
//   before it, and the result is NoReading::none; `words` stays empty all the same,
//   since the program speaks nothing for it. In every style `words` is the Thai
//   reading's.
//
// The text, a reading or a message, holds no control character, quotation mark or
// backslash, so that formats such as JSON take it as it is.
//
// Read with Strictness::strict, a text that is all of it an amount (amountend) reads
// as it does leniently. Any other has no reading, NoReading::not_whole, unless no start
// of it is an amount and it reads leniently as nothing, no digit or no start (blanks,
// -, abc): then it reads so (but ,5 and &H10 are not_whole).
//
// Reusing `words` and `text` across calls, a reading never allocates.
NoReading readamount(std::u16string_view typed, SpokenWords& words, std::u16string& text,
                     Style style = Style::shown, Strictness strictness = Strictness::lenient);

// The same for UTF-8, as files, terminals and command lines have it, with `text` in
// UTF-8: the result, `words` and the text are exactly those of the same text decoded by
// utf8_to_utf16 (each ill-formed sequence reads as U+FFFD) and read by the function
// above, the text then encoded by utf16_to_utf8. The entries are the same views of the
// words of vocabulary.h.
NoReading readamount(std::string_view typed, SpokenWords& words, std::string& text,
                     Style style = Style::shown, Strictness strictness = Strictness::lenient);

// Appends the reading of `typed`, UTF-8 read as the function above reads it, to `out`,
// without building the spoken-word list: for a caller that only writes the text, such
// as a line of output. Nothing is appended for an amount that reads as nothing or has
// no reading, which the result tells apart. Allocates only when `out` must grow.
NoReading appendamount(std::string_view typed, std::string& out, Style style = Style::shown,
                       Strictness strictness = Strictness::lenient);

// The same, with `position` set as AmountReading's is: where the amount stops in a text
// that is more than one, or where the character stands that cannot start one; for a
// caller that names what it could not read, such as a diagnostic, without reading the
// text again.
NoReading appendamount(std::string_view typed, std::string& out, std::size_t& position,
                       Style style = Style::shown, Strictness strictness = Strictness::lenient);

// Writes `amount`, as the readers give it (reading_of, readwords), in `style`: replaces
// `text` with its reading and rebuilds `words` with the words spoken, which are what
// readamount gives for the amount's figures. A negative amount other than zero has no
// reading but in the styles that read one, and is never spoken; nor has an amount that
// is not one (more than fifteen digits of baht, a leading zero, 100 satang or more):
// NoReading::invalid, with its message in `text`. Reusing `words` and `text` across
// calls, a writing never allocates.
NoReading writeamount(const ExactAmount& amount, SpokenWords& words, std::u16string& text,
                      Style style = Style::shown);
NoReading writeamount(const ExactAmount& amount, SpokenWords& words, std::string& text,
                      Style style = Style::shown);

// The same without the text: rebuilds `words` with the words `amount` is spoken in, for
// a caller that only speaks it.
NoReading writeamount(const ExactAmount& amount, SpokenWords& words);

// The same without the spoken words: appends the reading of `amount` in `style` to
// `out`, for a caller that only writes it, such as one that writes many readings into
// one text. Nothing is appended for an amount without a reading in the style.
// Allocates only when `out` must grow.
NoReading appendamount(const ExactAmount& amount, std::u16string& out, Style style = Style::shown);
NoReading appendamount(const ExactAmount& amount, std::string& out, Style style = Style::shown);

// One amount's reading as a value, for callers who want one rather than buffers to
// reuse.
template <class String>
struct AmountReading {
  // Why there is no reading; none for a reading and for a text that reads as nothing.
  NoReading why = NoReading::none;
  // The reading in the style asked for, as readamount writes it; empty when there is
  // none, and for a text that reads as nothing. message(why) is what to show instead.
  String text;
  // The amount read, when there is a reading: its baht, its satang rounded, and its
  // sign, which only a style that reads a negative amount gives (the spreadsheet and
  // English styles); zero otherwise.
  ExactAmount amount;
  // For not_whole, where the amount stops: the length of the longest start of the text
  // that is an amount (amountend); for no_start, where the character that cannot start
  // one stands; 0 otherwise. In code units of the text.
  std::size_t position = 0;
  // How much of the text a lenient reading read: nothing after its first `read_length`
  // code units was (3 of 100O, 3 of 1.2.3, 2 of 12abc), and all of it was when that is
  // its length; blanks, separators and currency marks count as read. Read strictly, a
  // text that reads is read whole. 0 when no number was read.
  std::size_t read_length = 0;

  // Whether the text read as an amount: false without a reading, and for nothing.
  [[nodiscard]] explicit operator bool() const { return why == NoReading::none && !text.empty(); }
};

// The amount of a text in figures, without its reading.
struct FiguresReading {
  // Why the text has no amount, as readamount says it but for the sign: a negative
  // amount is an amount here, which only some styles write (writeamount).
  NoReading why = NoReading::none;
  // Whether the text reads as nothing: blanks, separators, or nothing at all.
  bool nothing = false;
  // The amount, with its sign, when there is one; zero otherwise.
  ExactAmount amount;
  // As in AmountReading: where the amount stops, and how much of the text was read.
  std::size_t position = 0;
  std::size_t read_length = 0;
};

// Reads `typed` as readamount does, in `strictness`, for its amount alone: the amount,
// and readamount of it in a style is writeamount of that amount in that style; or why
// there is none and where. Never allocates.
[[nodiscard]] FiguresReading readfigures(std::u16string_view typed,
                                         Strictness strictness = Strictness::lenient);
[[nodiscard]] FiguresReading readfigures(std::string_view typed,
                                         Strictness strictness = Strictness::lenient);

// Reads `typed` as readamount does, in `style` and `strictness`, and returns what it
// found. Allocates the text.
[[nodiscard]] AmountReading<std::u16string> reading_of(std::u16string_view typed,
                                                       Style style = Style::shown,
                                                       Strictness strictness = Strictness::lenient);
[[nodiscard]] AmountReading<std::string> reading_of(std::string_view typed,
                                                    Style style = Style::shown,
                                                    Strictness strictness = Strictness::lenient);

// The most bytes a reading takes in UTF-8, in any style: room for any.
inline constexpr std::size_t longest_reading = 684;

// Reads UTF-8 `typed` as reading_of reads it, but with the text written into `room`, the
// caller's, which the result's text views: for a caller that keeps no string from one
// reading to the next, such as a call through the C interface, whose readings so never
// allocate.
[[nodiscard]] AmountReading<std::string_view> reading_of(
    std::string_view typed, std::span<char, longest_reading> room, Style style = Style::shown,
    Strictness strictness = Strictness::lenient);

// Reads UTF-8 `typed` into `reading` as reading_of reads it, and rebuilds `words` as
// readamount does: for a caller that tells all there is of each amount, such as a line
// of JSON. Reusing `words` and `reading`, a reading never allocates.
void readamount(std::string_view typed, SpokenWords& words, AmountReading<std::string>& reading,
                Style style = Style::shown, Strictness strictness = Strictness::lenient);

}  // namespace baht
