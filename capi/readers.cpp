#include "readers.h"

#include <array>
#include <span>

#include "c_values.h"
#include "status_codes.h"

namespace baht::c {

baht_status answer_figures(std::string_view typed, Style style, Strictness strictness, char* out,
                           std::size_t out_size, baht_reading& reading) {
  // The reading is written straight into a buffer that holds any, as one of
  // BAHT_READING_SIZE does, and into room of its own, then copied, for a smaller one:
  // copied always, baht_read_text took 61.2 to 68.8 ns a line of BM_c_read_text_lines
  // against 59.2 to 62.5 (2027-01-04, AMD EPYC, side by side). The text is read whole
  // before the reading is written, and the position of a text that has a reading is
  // 0, so that `out` may be the caller's text.
  std::array<char, longest_reading> own_room;
  const std::span<char, longest_reading> room =
      out_size > longest_reading ? std::span<char, longest_reading>(out, longest_reading)
                                 : std::span<char, longest_reading>(own_room);
  const AmountReading<std::string_view> value = reading_of(typed, room, style, strictness);
  const baht_status status =
      value.why == NoReading::none && value.text.empty() ? BAHT_NOTHING : status_of(value.why);
  if (status == BAHT_OK) {
    set_amount(reading.amount, reading.figures, value.amount);
  } else {
    clear_amount(reading.amount, reading.figures);
  }
  measure(typed.substr(0, value.position), reading.position);
  const baht_status delivered = deliver(value.text, out, out_size, reading.text_size);
  return status == BAHT_OK ? delivered : status;
}

baht_status refuse(baht_status status, char* out, std::size_t out_size, baht_reading& reading) {
  clear_amount(reading.amount, reading.figures);
  reading.position = {};
  deliver({}, out, out_size, reading.text_size);
  return status;
}

baht_status read_figures(std::string_view typed, Strictness strictness, baht_amount& amount,
                         baht_position& position) {
  const FiguresReading read = readfigures(typed, strictness);
  const baht_status status = read.nothing ? BAHT_NOTHING : status_of(read.why);
  amount = {};
  char figures[BAHT_FIGURES_SIZE];
  if (status == BAHT_OK) set_amount(amount, figures, read.amount);
  measure(typed.substr(0, read.position), position);
  return status;
}

baht_status read_words(std::string_view text, baht_words_reading& reading, Styles styles) {
  const WordsReading found = readwords(text, styles);
  const baht_status status = status_of(found.why);
  reading.styles = 0;
  reading.position = {};
  reading.length = {};
  if (status == BAHT_OK) {
    set_amount(reading.amount, reading.figures, found.amount);
    for (const StyleTexts& style : style_texts) {
      if (found.styles.contains(style.style)) {
        reading.styles |= 1u << static_cast<unsigned>(style.style);
      }
    }
    return status;
  }
  clear_amount(reading.amount, reading.figures);
  if (status != BAHT_NOTHING) {
    measure(text.substr(0, found.position), reading.position);
    measure(text.substr(found.position, found.length), reading.length);
  }
  return status;
}

}  // namespace baht::c
