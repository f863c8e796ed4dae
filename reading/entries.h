#pragma once

// The entries of a reading by a small index, and the words they stand for in either
// code unit. The readers gather indices; the spoken-word list's views and the text in
// UTF-16 or UTF-8 are made from them, and the UTF-8 of every word is encoded at
// compile time from the one UTF-16 vocabulary.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "baht/vocabulary.h"
#include "style_words.h"
#include "utf8_code.h"
#include "wrong_table.h"

namespace baht::detail {

// Index 0 is the empty entry, i + 1 the word words::all[i], and after them the words
// that only the written styles write (style_words.h), which are never spoken: a text
// is its words' indices, never 0, and the spoken words are those of the vocabulary.
constexpr std::array<std::u16string_view, 1 + words::all.size() + written_only.size()>
with_empty_entry() {
  std::array<std::u16string_view, 1 + words::all.size() + written_only.size()> entries{};
  for (std::size_t i = 0; i < words::all.size(); ++i) entries[i + 1] = words::all[i];
  for (std::size_t i = 0; i < written_only.size(); ++i) {
    entries[1 + words::all.size() + i] = written_only[i];
  }
  return entries;
}
inline constexpr auto entry_words = with_empty_entry();

constexpr std::uint8_t entry_index(std::u16string_view word) {
  if (word.empty()) return 0;
  std::uint8_t index = 1;
  while (entry_words[index] != word) ++index;
  return index;
}

// The readings are written in UTF-16 (char16_t) or UTF-8 (char).
template <class Unit>
concept CodeUnit = std::is_same_v<Unit, char16_t> || std::is_same_v<Unit, char>;

// The code units of Unit one UTF-16 code unit of a word can take: a character below
// U+10000 is at most three bytes of UTF-8. The words have no surrogates.
template <CodeUnit Unit>
inline constexpr std::size_t units_per_unit = std::is_same_v<Unit, char> ? 3 : 1;

// A word written in Unit, with room for `room` UTF-16 code units of it.
template <CodeUnit Unit, std::size_t room>
struct Written {
  std::array<Unit, room * units_per_unit<Unit>> units{};
  std::uint8_t length = 0;

  [[nodiscard]] constexpr std::basic_string_view<Unit> view() const {
    return {units.data(), length};
  }
};

// Used only to make constant tables, where a surrogate, which has no UTF-8 of its own,
// stops the build.
template <CodeUnit Unit, std::size_t room>
constexpr Written<Unit, room> written(std::u16string_view word) {
  Written<Unit, room> out;
  Unit* end = out.units.data();
  for (const char16_t c : word) {
    if (c >= 0xD800 && c <= 0xDFFF) wrong_table("a word with a surrogate");
    if constexpr (std::is_same_v<Unit, char>) {
      end = encode_utf8(c, end);
    } else {
      *end++ = c;
    }
  }
  out.length = static_cast<std::uint8_t>(end - out.units.data());
  return out;
}

// The longest word, in UTF-16 code units.
inline constexpr std::size_t longest_entry = [] {
  std::size_t longest = 0;
  for (const auto& word : entry_words) longest = std::max(longest, word.size());
  return longest;
}();

// Each entry's text in Unit, by index.
template <CodeUnit Unit>
constexpr std::array<Written<Unit, longest_entry>, entry_words.size()> write_entries() {
  std::array<Written<Unit, longest_entry>, entry_words.size()> texts{};  // 0 is empty
  for (std::size_t i = 1; i < entry_words.size(); ++i) {
    texts[i] = written<Unit, longest_entry>(entry_words[i]);
  }
  return texts;
}
template <CodeUnit Unit>
inline constexpr auto entry_texts = write_entries<Unit>();

}  // namespace baht::detail
