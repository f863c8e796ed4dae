#pragma once

// The words by their role, as the table of the words (data/words.tsv) gives them, for
// every list of them the engine keeps.

#include <array>
#include <cstddef>
#include <string_view>

#include "baht/vocabulary.h"
#include "wrong_table.h"

namespace baht::detail {

using words::Role;

// The word of `role` whose value is `value`, which the table must have.
constexpr std::u16string_view word_of(Role role, int value) {
  for (const words::Row& row : words::rows) {
    if (row.role == role && row.value == value) return row.word;
  }
  wrong_table("no word of this role and value");
  return {};
}

// The words of `role` by their value: the word of value v at [v], and the empty text
// where the table has no word of that value.
template <std::size_t size>
constexpr std::array<std::u16string_view, size> words_by_value(Role role) {
  std::array<std::u16string_view, size> out{};
  for (std::size_t value = 0; value < size; ++value) {
    for (const words::Row& row : words::rows) {
      if (row.role == role && row.value == static_cast<int>(value)) out[value] = row.word;
    }
  }
  for (const words::Row& row : words::rows) {
    if (row.role == role && (row.value < 0 || static_cast<std::size_t>(row.value) >= size)) {
      wrong_table("a value beyond the list");
    }
  }
  return out;
}

}  // namespace baht::detail
