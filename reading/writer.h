#pragma once

// The writer of readings: an amount, in a style, as its text and the words spoken.

#include <array>
#include <cstddef>
#include <cstdint>

#include "baht/exact_amount.h"
#include "baht/rows_in_order.h"
#include "baht/style.h"
#include "digits.h"
#include "reading_buffer.h"

namespace baht::detail {

enum class Words : std::uint8_t { thai, english };

// What each style writes, one row per style in the order of the enum: a new style is
// its row here and in style_texts, and its writer.
struct Writer {
  Style style;
  Words words;
  // Whether it reads a negative amount: as spreadsheets' function does, writing ลบ
  // ("minus") before its Thai words, and the English words written beside it.
  bool reads_negative;
  // Of Thai words: how a one closing a group is written, and whether ถ้วน ("exactly")
  // follows the word for baht of a whole number of them, as cheques, invoices and
  // contracts write it.
  Wording wording;
  bool exactly;
};

constexpr auto writers = std::to_array<Writer>({
    {Style::shown, Words::thai, false, Wording::shown, false},
    {Style::document, Words::thai, false, Wording::shown, true},
    {Style::spreadsheet, Words::thai, true, Wording::spreadsheet, true},
    {Style::english, Words::english, true, Wording::shown, false},
});
static_assert(rows_in_enum_order<&Writer::style>(writers) && writers.size() == style_texts.size());

constexpr const Writer& writer_of(Style style) {
  return writers[static_cast<std::size_t>(style)];
}

// Whether `style` writes Thai words, which readwords reads back, rather than English.
[[nodiscard]] constexpr bool writes_thai(Style style) {
  return writer_of(style).words == Words::thai;
}

// Whether `style` reads a negative amount, which the program has no reading for.
[[nodiscard]] constexpr bool reads_negative(Style style) {
  return writer_of(style).reads_negative;
}

// Whether `style` has a text of `amount`: every style but for a negative amount other
// than zero, which only the styles that read one write.
[[nodiscard]] constexpr bool writes(Style style, const ExactAmount& amount) {
  return !amount.negative || amount.is_zero() || reads_negative(style);
}

// The words of the reading as shown of `amount`, its digits in `wording`, appended to
// `out`, as write() writes its text: the styles of Thai words are written from them.
void shown_words(const ExactAmount& amount, WrittenWords& out, Wording wording = Wording::shown);

// What a writing gives besides the text.
enum class Spoken : std::uint8_t {
  no,     // the text alone
  words,  // the entries too: the reading as shown, the words spoken in every style
};

// Writes `amount`, which `style` has a text of, into `reading`, which is empty: its
// text in `style`, and the entries of its reading as shown where asked for, or where
// the style's text is written with them, as the Thai styles' is.
template <CodeUnit Unit>
void write(const ExactAmount& amount, Style style, ReadingBuffer<Unit>& reading,
           Spoken spoken = Spoken::words);

}  // namespace baht::detail
