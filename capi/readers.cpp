#include "readers.h"

#include "baht/read_back.h"
#include "c_values.h"
#include "status_codes.h"

namespace baht::c {

FiguresRead read_figures(std::string_view typed, Style style, Strictness strictness) {
  AmountReading<std::string> value = reading_of(typed, style, strictness);
  FiguresRead read;
  read.status =
      value.why == NoReading::none && value.text.empty() ? BAHT_NOTHING : status_of(value.why);
  if (read.status == BAHT_OK) {
    read.result.amount = c_amount(value.amount);
    write_plain_figures(value.amount, read.result.figures);
  }
  read.result.position = measure(typed.substr(0, value.position));
  read.result.read = measure(typed.substr(0, value.read_length));
  read.text = std::move(value.text);
  return read;
}

baht_status answer(const FiguresRead& read, char* out, std::size_t out_size,
                   baht_reading* reading) {
  baht_reading result = read.result;
  const baht_status delivered = deliver(read.text, out, out_size, result.text_size);
  store(reading, result);
  return read.status == BAHT_OK ? delivered : read.status;
}

WordsRead read_words(std::string_view text) {
  const WordsReading found = readwords(text);
  WordsRead read;
  read.status = status_of(found.why);
  if (read.status == BAHT_OK) {
    read.result.amount = c_amount(found.amount);
    write_plain_figures(found.amount, read.result.figures);
    for (const StyleTexts& style : style_texts) {
      if (found.styles.contains(style.style))
        read.result.styles |= 1u << static_cast<unsigned>(style.style);
    }
  } else if (read.status != BAHT_NOTHING) {
    read.result.position = measure(text.substr(0, found.position));
    read.result.length = measure(text.substr(found.position, found.length));
  }
  return read;
}

}  // namespace baht::c
