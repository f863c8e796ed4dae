/*
 * Keeps a fixed array of word views, filled from the front, with wordcount marking the end.
 */
#include "spoken_words.h"

namespace baht {

void SpokenWords::reset() {
  wordlist.fill({});
  wordcount = 0;
}

void SpokenWords::append(std::u16string_view word) {
  // With every slot taken, a further word is dropped silently.
  if (static_cast<std::size_t>(wordcount) >= slots) return;
  wordlist[static_cast<std::size_t>(wordcount)] = word;
  ++wordcount;
}

std::span<const std::u16string_view> SpokenWords::entries() const {
  return std::span(wordlist).first(static_cast<std::size_t>(wordcount));
}

}  // namespace baht
