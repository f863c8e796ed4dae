#include "restyle.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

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
void write_exactly(WordList shown, WrittenWords& rest) {
  if (!shown.empty() && shown.back() == baht_word) rest.append(thuan_word);
}

// Spreadsheets keep เอ็ด only for a one right after a ten (สิบเอ็ด, ยี่สิบเอ็ด) and write
// หนึ่ง after any other place (หนึ่งร้อยหนึ่ง, หนึ่งล้านหนึ่ง), and write ลบ ("minus")
// before a negative amount. The tens are the only place right before a group's last
// digit, so a ten before the one is always the word just before it.
std::size_t write_spreadsheet(bool negative, WordList shown, WrittenWords& rest) {
  // Whether the word at k is a one that the spreadsheet style writes หนึ่ง: the word
  // before it is the one with a text before it, as the empty entries have none.
  const auto changed = [shown](std::size_t k) {
    if (shown[k] != et) return false;
    while (k > 0 && shown[--k] == 0) {
    }
    return shown[k] != sip;
  };
  // The shown words up to the first that changes are kept as they are: found by the
  // C library's search for each เอ็ด, which is rare. Word by word, the benchmark's
  // amounts took 55 ns a line of BM_appendamount_lines/spreadsheet against 50, and
  // baht-words --style=spreadsheet 1.11 times as long (71 against 64 ms, a million
  // amounts to /dev/null, side by side).
  std::size_t kept = 0;
  if (!negative) {
    for (;; ++kept) {
      const void* found = std::memchr(shown.data() + kept, et, shown.size() - kept);
      if (found == nullptr) {
        kept = shown.size();
        break;
      }
      kept = static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - shown.data());
      if (changed(kept)) break;
    }
  }
  // The count is kept here: the words are bytes, whose stores may alias it.
  std::size_t count = 0;
  if (negative) rest.ids[count++] = lop_word;
  for (std::size_t k = kept; k < shown.size(); ++k)
    rest.ids[count++] = changed(k) ? nueng : shown[k];
  rest.count = count;
  write_exactly(shown, rest);
  return kept;
}

}  // namespace

std::size_t words_in_style(Style style, const ExactAmount& amount, WordList shown,
                           WrittenWords& rest) {
  rest.count = 0;
  switch (style) {
    case Style::shown:
    case Style::english:  // not Thai words: english.cpp writes them
      return shown.size();
    case Style::document:
      write_exactly(shown, rest);
      return shown.size();
    case Style::spreadsheet:
      return write_spreadsheet(amount.negative, shown, rest);
  }
  return 0;
}

template <CodeUnit Unit>
void restyle(Style style, const ExactAmount& amount, ReadingBuffer<Unit>& reading) {
  if (style == Style::shown) return;  // the reading as it is
  // The reading's entries are its words as shown, and the empty entries, which have no
  // text. With the words written again from the amount's digits, baht-words
  // --style=document took 1.14 times as long as the shown style, against 1.02 (a
  // million amounts, side by side).
  const WordList shown = reading.listed();
  WrittenWords rest;
  const std::size_t kept = words_in_style(style, amount, shown, rest);
  // The text is the styled words run together: it keeps the text of the shown words
  // that start them, and is written anew from the first that differs.
  if (kept < shown.size()) {
    reading.length = 0;
    for (std::size_t k = 0; k < kept; ++k) reading.length += entry_texts<Unit>[shown[k]].length;
  }
  for (const std::uint8_t word : rest.listed()) reading.put_text(entry_texts<Unit>[word]);
}

template void restyle(Style, const ExactAmount&, ReadingBuffer<char16_t>&);
template void restyle(Style, const ExactAmount&, ReadingBuffer<char>&);

}  // namespace baht::detail
