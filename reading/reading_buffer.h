#pragma once

// A reading while the readers build it: its text in either code unit and its entries
// by index, kept on the stack and handed over at once, so that the caller's string
// grows at most once and the spoken-word list is filled only when it is wanted.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "baht/spoken_words.h"
#include "canonical.h"
#include "entries.h"

namespace baht::detail {

// An entry's index is its word's number in the spoken-word list.
static_assert(SpokenWords::number_of(u"") == entry_index(u"") && [] {
  for (const std::u16string_view word : words::all) {
    if (SpokenWords::number_of(word) != entry_index(word)) return false;
  }
  return true;
}());

template <CodeUnit Unit>
struct ReadingBuffer {
  // Room for the most a Thai reading takes: fifteen digits of baht and two of satang,
  // each a digit word and a place word, and four words more: the two units and the
  // words of the styles (minus, exactly), each at most a word long. The longest
  // English reading fits in it too, which restyle.cpp checks at compile time.
  static constexpr std::size_t text_room =
      (2 * (CanonicalNumber::max_digits + 2) + 4) * longest_entry * units_per_unit<Unit>;
  // Two a digit and the two units.
  static constexpr std::size_t entry_room = 2 * (CanonicalNumber::max_digits + 2) + 2;

  // Only the first `length` units and `count` entries are ever read.
  std::array<Unit, text_room> text;
  std::size_t length = 0;
  std::array<std::uint8_t, entry_room> entries;
  std::size_t count = 0;

  void put_text(std::basic_string_view<Unit> word) {
    std::copy(word.begin(), word.end(), text.begin() + length);
    length += word.size();
  }

  void put_entries(std::span<const std::uint8_t> more) {
    for (const std::uint8_t entry : more) entries[count++] = entry;
  }

  // Appends the entry of index `entry` and its word.
  void put(std::uint8_t entry) {
    put_text(entry_texts<Unit>[entry].view());
    entries[count++] = entry;
  }

  [[nodiscard]] std::basic_string_view<Unit> written() const { return {text.data(), length}; }
  [[nodiscard]] std::span<const std::uint8_t> listed() const {
    return std::span(entries).first(count);
  }

  // Appends the entries to `words`, as the views of their words.
  void append_to(SpokenWords& words) const {
    for (const std::uint8_t entry : listed()) words.append(entry_words[entry], entry);
  }

  // Makes the first `listed` entries those of `words`, as reset() and append() would,
  // writing each slot once: the amount reader makes the list anew for every amount.
  void assign_to(SpokenWords& words, std::size_t listed) const {
    for (std::size_t k = 0; k < listed; ++k) {
      words.wordlist[k] = entry_words[entries[k]];
      words.numbers[k] = entries[k];
    }
    for (auto k = listed; k < static_cast<std::size_t>(words.wordcount); ++k) {
      words.wordlist[k] = {};  // the old entries past the new ones
      words.numbers[k] = 0;
    }
    words.wordcount = static_cast<std::int16_t>(listed);
  }
};

}  // namespace baht::detail
