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
#include <type_traits>

#include "baht/spoken_words.h"
#include "canonical.h"
#include "entries.h"

namespace baht::detail {

// Past a list of entries or of words, room for the longest list a table holds, those
// of the reading of 1 to 99 satang, which is copied whole (ReadingBuffer::put_at).
inline constexpr std::size_t list_slack = 4;

// The words of a Thai text, by their entry index (never 0): the text is theirs, run
// together. Room for the words of the longest reading: two a digit, the two units
// and the words of the styles.
struct WrittenWords {
  static constexpr std::size_t room = 2 * (CanonicalNumber::max_digits + 2) + 4;

  // Only the first `count` are ever read.
  std::array<std::uint8_t, room + list_slack> ids;
  std::size_t count = 0;

  [[nodiscard]] std::span<const std::uint8_t> listed() const { return std::span(ids).first(count); }
  void append(std::uint8_t id) { ids[count++] = id; }
  // Appends the first `used` of `room`, a table's list of words, copying the whole of
  // it, as ReadingBuffer::put_text does a text.
  template <std::size_t size>
  void append(const std::array<std::uint8_t, size>& room, std::size_t used) {
    count = put_at(count, room, used);
  }
  // The same at `at`, for a loop that keeps the count itself; returns the new count.
  template <std::size_t size>
  std::size_t put_at(std::size_t at, const std::array<std::uint8_t, size>& room, std::size_t used) {
    static_assert(size <= list_slack, "the slack past the words takes a whole list");
    std::memcpy(ids.data() + at, room.data(), sizeof room);
    return at + used;
  }
  friend bool operator==(const WrittenWords& a, const WrittenWords& b) {
    return a.count == b.count && std::equal(a.ids.begin(), a.ids.begin() + a.count, b.ids.begin());
  }
};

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
  // English reading fits in it too, which english.cpp checks at compile time.
  static constexpr std::size_t text_room =
      (2 * (CanonicalNumber::max_digits + 2) + 4) * longest_entry * units_per_unit<Unit>;
  // Two a digit and the two units.
  static constexpr std::size_t entry_room = 2 * (CanonicalNumber::max_digits + 2) + 2;
  // Past the reading, room for the largest text a table holds, that of the reading
  // of 1 to 99 satang, four words: every text and list is copied with the whole room
  // its table keeps for it (put_at), which may reach this far past the reading's end.
  static constexpr std::size_t text_slack = 4 * longest_entry * units_per_unit<Unit>;

  // Only the first `length` units and `count` entries are ever read.
  std::array<Unit, text_room + text_slack> text;
  std::size_t length = 0;
  std::array<std::uint8_t, entry_room + list_slack> entries;
  std::size_t count = 0;

  // Appends the first `used` units of `room`, a text of one of the engine's tables,
  // copying the whole of `room`: the text written next goes over the rest. A copy of
  // a size known at compile time is a few moves; one of the text's own length is a
  // call of the C library's memmove for every digit and every word (g++ 12), and with
  // it baht-words took 1.58 times as long for plain output, 1.75 times in English and
  // 2.94 times in the spreadsheet style (a million amounts, side by side), readamount
  // 1.7 times as long (89 against 52 ns a line of BM_readamount_lines).
  template <std::size_t size>
  void put_text(const std::array<Unit, size>& room, std::size_t used) {
    length = put_at(text, length, room, used);
  }
  template <std::size_t room>
  void put_text(const Written<Unit, room>& word) {
    put_text(word.units, word.length);
  }
  void put_text(Unit unit) { text[length++] = unit; }
  // The same of a table's entries.
  template <std::size_t size>
  void put_entries(const std::array<std::uint8_t, size>& room, std::size_t used) {
    count = put_at(entries, count, room, used);
  }

  // Copies the whole of `room` to `to[at]` and returns at + used, the end of what
  // counts of it; for a loop that keeps the length itself.
  template <class Of, std::size_t space, std::size_t size>
  static std::size_t put_at(std::array<Of, space>& to, std::size_t at,
                            const std::array<Of, size>& room, std::size_t used) {
    static_assert(size <= (std::is_same_v<Of, Unit> ? text_slack : list_slack),
                  "the slack past the reading takes a whole room");
    std::memcpy(to.data() + at, room.data(), sizeof room);
    return at + used;
  }

  // Appends the entry of index `entry`, a word spoken, and its word.
  void put(std::uint8_t entry) {
    put_text(entry_texts<Unit>[entry]);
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
