#include "writer.h"

#include <cstdint>

#include "baht/vocabulary.h"
#include "digits.h"
#include "restyle.h"

namespace baht::detail {
namespace {

// The entries the writer puts in itself.
constexpr std::uint8_t sun = entry_index(words::sun);
constexpr std::uint8_t baht_entry = entry_index(words::baht);
constexpr std::uint8_t satang_entry = entry_index(words::satang);

// The program's reading of an amount's magnitude, as the window shows it.
template <CodeUnit Unit>
void write_shown(const ExactAmount& amount, ReadingBuffer<Unit>& reading) {
  // No baht are read for a satang-only amount, and an amount that comes to zero is
  // read as zero baht, so that the unit never stands without a number.
  const bool any_baht = amount.baht() != "0";
  if (any_baht) {
    readdigits(amount.baht(), reading);
  } else if (amount.satang == 0) {
    reading.put(sun);
  }
  if (any_baht || amount.satang == 0) reading.put(baht_entry);
  if (amount.satang != 0) {
    readdigits(amount.satang, reading);
    reading.put(satang_entry);
  }
}

}  // namespace

bool reads_negative(Style style) {
  // As spreadsheets' function does; the English words are written beside it.
  return style == Style::spreadsheet || style == Style::english;
}

bool writes(Style style, const ExactAmount& amount) {
  return !amount.negative || amount.is_zero() || reads_negative(style);
}

template <CodeUnit Unit>
void write(const ExactAmount& amount, Style style, ReadingBuffer<Unit>& reading) {
  write_shown(amount, reading);
  restyle(style, amount, reading);
}

template void write(const ExactAmount&, Style, ReadingBuffer<char16_t>&);
template void write(const ExactAmount&, Style, ReadingBuffer<char>&);

}  // namespace baht::detail
