// SPDX-License-Identifier: MIT
#pragma once

// The spoken-word list: the words of the current reading in speaking order, handed
// from the readers to the clip player. Its owner (the window, or a command-line run)
// keeps one instance, which each reading rebuilds (readamount, writeamount), and which
// the clip player only reads.

#include "baht/requires_cxx20.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "baht/vocabulary.h"

namespace baht {

struct SpokenWords {
  // 101 slots, indices 0 to 100. The clip player walks every one of them, not only
  // the first `wordcount`, so a slot not written since the last reset must be empty.
  static constexpr std::size_t slot_count = 101;

  // Each entry is the empty text or one of the words in vocabulary.h. Entries are
  // views of those static words, so filling the list never allocates.
  std::array<std::u16string_view, slot_count> wordlist{};
  // The number of each slot's word in the vocabulary, slot by slot with `wordlist`: 0
  // for the empty text, k + 1 for words::all[k]. The clip table (speech/clips.h) is in
  // the vocabulary's order, so that a word's clip is found by its number, without
  // comparing texts.
  std::array<std::uint8_t, slot_count> numbers{};
  // The next slot to fill: the number of entries appended since the last reset.
  // Empty entries count like any other.
  std::int16_t wordcount = 0;

  // Every slot becomes empty and `wordcount` 0. Only the appends write the slots, so
  // those from `wordcount` on are empty already and only those below are cleared: a
  // reading is rebuilt on every keystroke.
  void reset() {
    std::fill_n(wordlist.begin(), wordcount, std::u16string_view{});
    std::fill_n(numbers.begin(), wordcount, std::uint8_t{0});
    wordcount = 0;
  }

  // Stores `word` in slot `wordcount` and advances it. `word` must be the empty text
  // or a word of the vocabulary. A full list keeps its 101 entries and ignores
  // further appends: one amount needs at most 36 (fifteen digits of baht and two of
  // satang, each with its place word, and the two units), so nothing is ever lost in
  // use.
  void append(std::u16string_view word) { append(word, number_of(word)); }

  // The same for a word whose number is known, as the readers know it.
  void append(std::u16string_view word, std::uint8_t number) {
    if (static_cast<std::size_t>(wordcount) >= slot_count) return;
    wordlist[static_cast<std::size_t>(wordcount)] = word;
    numbers[static_cast<std::size_t>(wordcount)] = number;
    ++wordcount;
  }

  // The entries appended since the last reset, in speaking order.
  [[nodiscard]] std::span<const std::u16string_view> entries() const {
    return std::span(wordlist).first(static_cast<std::size_t>(wordcount));
  }

  // Their numbers in the vocabulary, in the same order.
  [[nodiscard]] std::span<const std::uint8_t> entry_numbers() const {
    return std::span(numbers).first(static_cast<std::size_t>(wordcount));
  }

  // The number of `word` in the vocabulary: k + 1 for words::all[k], 0 for the empty
  // text (and for any text outside the vocabulary, which no entry may be).
  [[nodiscard]] static constexpr std::uint8_t number_of(std::u16string_view word) {
    for (std::size_t k = 0; k < words::all.size(); ++k) {
      if (words::all[k] == word) return static_cast<std::uint8_t>(k + 1);
    }
    return 0;
  }
};

}  // namespace baht
