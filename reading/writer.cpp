#include "writer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "digits.h"
#include "english.h"
#include "style_words.h"
#include "word_roles.h"

namespace baht::detail {
namespace {

// The entries the writer puts in itself: zero, and the units.
constexpr std::uint8_t sun = entry_index(word_of(Role::digit, 0));
constexpr std::uint8_t baht_entry = entry_index(word_of(Role::unit, 0));
constexpr std::uint8_t satang_entry = entry_index(word_of(Role::unit, -2));
// The styles' words, written into the text alone.
constexpr std::uint8_t minus_entry = entry_index(lop);
constexpr std::uint8_t exactly_entry = entry_index(thuan);

// The program's reading of an amount's magnitude, as the window shows it, piece by
// piece: `number` for the digits of the baht or the value of the satang, `word` for
// an entry of its own. No baht are read for a satang-only amount, and an amount that
// comes to zero is read as zero baht, so that the unit never stands without a number.
template <class Number, class Word>
void walk_shown(const ExactAmount& amount, Number number, Word word) {
  const bool any_baht = amount.baht() != "0";
  if (any_baht) {
    number(amount.baht());
  } else if (amount.satang == 0) {
    word(sun);
  }
  if (any_baht || amount.satang == 0) word(baht_entry);
  if (amount.satang != 0) {
    number(amount.satang);
    word(satang_entry);
  }
}

template <CodeUnit Unit>
void write_shown(const ExactAmount& amount, ReadingBuffer<Unit>& reading, Wording wording) {
  walk_shown(
      amount,
      [&reading, wording](auto number) {
        if constexpr (std::is_same_v<decltype(number), int>) {
          readdigits(number, reading);  // the same in either wording (digits.h)
        } else {
          readdigits(number, reading, wording);
        }
      },
      [&reading](std::uint8_t entry) { reading.put(entry); });
}

}  // namespace

void shown_words(const ExactAmount& amount, WrittenWords& out, Wording wording) {
  walk_shown(
      amount,
      [&out, wording](auto number) {
        if constexpr (std::is_same_v<decltype(number), int>) {
          digitwords(number, out);  // the same in either wording (digits.h)
        } else {
          digitwords(number, out, wording);
        }
      },
      [&out](std::uint8_t entry) { out.append(entry); });
}

template <CodeUnit Unit>
void write(const ExactAmount& amount, Style style, ReadingBuffer<Unit>& reading, Spoken spoken) {
  if (writes_thai(style)) {
    // The style's words are written while the reading is, into the text alone: the
    // entries stay those of the reading as shown (number.cpp says why).
    const Writer& writer = writer_of(style);
    if (writer.reads_negative && amount.negative) reading.put_text(entry_texts<Unit>[minus_entry]);
    write_shown(amount, reading, writer.wording);
    // A reading ends with the word for baht exactly when it has no satang.
    if (writer.exactly && amount.satang == 0) reading.put_text(entry_texts<Unit>[exactly_entry]);
    return;
  }
  // The words spoken stay the Thai reading's: its entries, made with its text, which
  // the English text then replaces.
  if (spoken == Spoken::words) {
    write_shown(amount, reading, Wording::shown);
    reading.length = 0;
  }
  write_english(amount, reading);
}

template void write(const ExactAmount&, Style, ReadingBuffer<char16_t>&, Spoken);
template void write(const ExactAmount&, Style, ReadingBuffer<char>&, Spoken);

}  // namespace baht::detail
