#include "restyle.h"

#include <cstddef>

#include "style_words.h"
#include "writer.h"

namespace baht::detail {

std::size_t words_in_style(Style style, const ExactAmount& amount, WordList shown,
                           WrittenWords& rest) {
  rest.count = 0;
  // English is not Thai words: english.cpp writes them.
  if (!writes_thai(style)) return shown.size();
  // As write() writes the style's text (writer.cpp).
  const Writer& writer = writer_of(style);
  const bool minus = writer.reads_negative && amount.negative;
  // The shown words are kept where the style writes them as they are, and written
  // anew after ลบ or in a wording of its own.
  const bool kept = writer.wording == Wording::shown && !minus;
  if (minus) rest.append(entry_index(lop));
  if (!kept) shown_words(amount, rest, writer.wording);
  if (writer.exactly && amount.satang == 0) rest.append(entry_index(thuan));
  return kept ? shown.size() : 0;
}

}  // namespace baht::detail
