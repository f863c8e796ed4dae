#include "restyle.h"

#include <algorithm>
#include <cstdint>

#include "style_words.h"
#include "word_roles.h"
#include "writer.h"

namespace baht::detail {
namespace {

// The words the styles look for and write.
constexpr std::uint8_t et = entry_index(word_of(Role::last_one, 1));
constexpr std::uint8_t sip = entry_index(word_of(Role::place, 1));
constexpr std::uint8_t nueng = entry_index(word_of(Role::digit, 1));
constexpr std::uint8_t baht_word = entry_index(word_of(Role::unit, 0));
constexpr std::uint8_t thuan_word = entry_index(thuan);
constexpr std::uint8_t lop_word = entry_index(lop);

// A reading ends with the word for baht exactly when it has no satang: cheques,
// invoices and contracts write ถ้วน ("exactly") after it.
void write_exactly(const WrittenWords& shown, WrittenWords& out) {
  if (shown.count != 0 && shown.ids[shown.count - 1] == baht_word) out.append(thuan_word);
}

// Spreadsheets keep เอ็ด only for a one right after a ten (สิบเอ็ด, ยี่สิบเอ็ด) and write
// หนึ่ง after any other place (หนึ่งร้อยหนึ่ง, หนึ่งล้านหนึ่ง), and write ลบ ("minus")
// before a negative amount. The tens are the only place right before a group's last
// digit, so a ten before the one is always the word just before it.
void write_spreadsheet(bool negative, const WrittenWords& shown, WrittenWords& out) {
  // The count is kept here: the words are bytes, whose stores may alias it.
  std::size_t count = 0;
  if (negative) out.ids[count++] = lop_word;
  std::uint8_t before = 0;
  for (const std::uint8_t word : shown.listed()) {
    out.ids[count++] = word == et && before != sip ? nueng : word;
    before = word;
  }
  out.count = count;
  write_exactly(shown, out);
}

}  // namespace

void words_in_style(Style style, const ExactAmount& amount, const WrittenWords& shown,
                    WrittenWords& out) {
  out.count = 0;
  switch (style) {
    case Style::shown:
    case Style::english:  // not Thai words: english.cpp writes them
      out = shown;
      return;
    case Style::document:
      out = shown;
      write_exactly(shown, out);
      return;
    case Style::spreadsheet:
      write_spreadsheet(amount.negative, shown, out);
      return;
  }
}

template <CodeUnit Unit>
void restyle(Style style, const ExactAmount& amount, ReadingBuffer<Unit>& reading) {
  if (style == Style::shown) return;  // the reading as it is
  WrittenWords shown;
  shown_words(amount, shown);
  WrittenWords styled;
  words_in_style(style, amount, shown, styled);
  // The text is the styled words run together: where they are the shown words and
  // more, those are appended; where any differs, it is written anew.
  const bool kept =
      styled.count >= shown.count &&
      std::equal(shown.ids.begin(), shown.ids.begin() + shown.count, styled.ids.begin());
  if (!kept) reading.length = 0;
  for (std::size_t k = kept ? shown.count : 0; k < styled.count; ++k) {
    reading.put_text(entry_texts<Unit>[styled.ids[k]]);
  }
}

template void restyle(Style, const ExactAmount&, ReadingBuffer<char16_t>&);
template void restyle(Style, const ExactAmount&, ReadingBuffer<char>&);

}  // namespace baht::detail
