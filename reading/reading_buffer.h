#pragma once

// A reading while the readers build it: its text in either code unit and its entries
// by index, kept on the stack and handed over at once, so that the caller's string
// grows at most once and the spoken-word list is filled only when it is wanted.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "baht/spoken_words.h"
#include "canonical.h"
#include "entries.h"

namespace baht::detail {

template <CodeUnit Unit>
struct ReadingBuffer {
  // What one digit can put into the text: a digit word and a place word.
  static constexpr std::size_t digit_room = 2 * longest_entry * units_per_unit<Unit>;
  // Room for the most a reading takes: fifteen digits of baht, two of satang, the
  // units and the words of the styles (minus, exactly), each at most a word long; and
  // past it all, room for a whole digit's text, which the digit loop copies whole.
  static constexpr std::size_t text_room = (CanonicalNumber::max_digits + 2) * digit_room +
                                           4 * longest_entry * units_per_unit<Unit> + digit_room;
  // Two a digit and the two units; the digit loop copies both of a digit's entries.
  static constexpr std::size_t entry_room = 2 * (CanonicalNumber::max_digits + 2) + 2 + 2;

  // Only the first `length` units and `count` entries are ever read.
  std::array<Unit, text_room> text;
  std::size_t length = 0;
  std::array<std::uint8_t, entry_room> entries;
  std::size_t count = 0;

  // Appends the text of `word`. Its whole room is copied, which the text has past its
  // end, and the next text written goes over what lies past the word: a copy of a
  // size known at compile time needs no call and no loop.
  template <std::size_t room>
  void put_text(const Written<Unit, room>& word) {
    static_assert(room * units_per_unit<Unit> <= digit_room);
    std::memcpy(text.data() + length, word.units.data(), sizeof(word.units));
    length += word.length;
  }

  // Appends the entry of index `entry` and its word.
  void put(std::uint8_t entry) {
    put_text(entry_texts<Unit>[entry]);
    entries[count++] = entry;
  }

  [[nodiscard]] std::basic_string_view<Unit> written() const { return {text.data(), length}; }
  [[nodiscard]] std::span<const std::uint8_t> listed() const {
    return std::span(entries).first(count);
  }

  // Appends the entries to `words`, or makes the first `listed` of them its entries,
  // as the views of their words.
  void append_to(SpokenWords& words) const {
    words.append(count, [this](std::size_t k) { return entry_words[entries[k]]; });
  }
  void assign_to(SpokenWords& words, std::size_t listed) const {
    words.assign(listed, [this](std::size_t k) { return entry_words[entries[k]]; });
  }
};

}  // namespace baht::detail
