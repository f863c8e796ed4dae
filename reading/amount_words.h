#pragma once

// The words an amount is written in, as data, and how one is found where it starts in
// a text of either code unit.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include "baht/utf8.h"
#include "baht/vocabulary.h"
#include "characters.h"
#include "entries.h"
#include "style_words.h"
#include "utf8_code.h"
#include "wrong_table.h"

namespace baht::detail {

// What a word does in an amount, as the rules of reading name it: หนึ่ง and สอง apart
// from the other digits, and each place word, since the rules differ for them.
enum class WordKind : std::uint8_t {
  zero,   // ศูนย์: a number by itself
  one,    // หนึ่ง
  two,    // สอง
  digit,  // สาม to เก้า: `value`
  et,     // เอ็ด: one, as the last digit of a group
  yi,     // ยี่: two, before สิบ
  sip,    // สิบ to แสน: ten to the power `value`, within a group of six places
  roi,
  phan,
  muen,
  saen,
  million,  // ล้าน: closes a group of six places
  baht,     // the unit of the whole number
  satang,   // the unit of the hundredths
  exactly,  // ถ้วน or ตรง: after the baht of a whole number of them
  minus,    // ลบ: before a negative amount
  opening,  // "(": before the whole amount
  closing,  // ")": after it
};

struct AmountWord {
  std::u16string_view text;
  WordKind kind;
  std::uint8_t value = 0;  // a digit's value, a place word's power of ten
};

// What a word of the table of the words does in an amount, by its role.
constexpr AmountWord amount_word_of(const words::Row& row) {
  const auto value = static_cast<std::uint8_t>(row.value);
  switch (row.role) {
    case words::Role::digit: {
      constexpr std::array<WordKind, 3> small{WordKind::zero, WordKind::one, WordKind::two};
      return {row.word, row.value < 3 ? small[value] : WordKind::digit, value};
    }
    case words::Role::place:
      // สิบ is ten to the power 1, each place after it ten times the one before.
      return {row.word, static_cast<WordKind>(static_cast<int>(WordKind::sip) + row.value - 1),
              value};
    case words::Role::million:
      return {row.word, WordKind::million, value};
    case words::Role::last_one:
      return {row.word, WordKind::et, value};
    case words::Role::tens_two:
      return {row.word, WordKind::yi, value};
    case words::Role::unit:
      return {row.word, row.value == 0 ? WordKind::baht : WordKind::satang};
  }
  wrong_table("a role with no kind of word");
  return {};
}

// The words the written styles add, which are never spoken.
inline constexpr std::array<AmountWord, 3> style_words{{
    {thuan, WordKind::exactly},
    {trong, WordKind::exactly},
    {lop, WordKind::minus},
}};

// Every word, each in exactly the code points that the readings write it in: the
// table's words, in its order, then the styles' words.
inline constexpr auto amount_words = [] {
  std::array<AmountWord, words::rows.size() + style_words.size()> all{};
  for (std::size_t i = 0; i < words::rows.size(); ++i) all[i] = amount_word_of(words::rows[i]);
  for (std::size_t i = 0; i < style_words.size(); ++i) all[words::rows.size() + i] = style_words[i];
  return all;
}();

// A word's place in amount_words is that of its entry, before it: 0 is the empty entry.
static_assert([] {
  for (std::size_t i = 0; i < amount_words.size(); ++i) {
    if (amount_words[i].text != entry_words[i + 1]) return false;
  }
  return amount_words.size() + 1 == entry_words.size();
}());

// Characters that may stand before, between and after the words: the blanks and the
// invisible characters of figures, and more line breaks than an amount in figures
// takes, since words are often copied from documents whole, over several lines.
inline constexpr std::array<char32_t, 5> more_line_breaks{
    U'\v',     U'\f', U'\r',
    U'\u2028',  // line separator
    U'\u2029',  // paragraph separator
};
inline constexpr auto word_separators = joined(spacings, line_blanks, more_line_breaks, invisibles);

constexpr bool is_word_separator(char32_t c) {
  return is_one_of(word_separators, c);
}

// The parentheses an amount in words is often written in, as documents write it
// after its figures. They are ASCII, one code unit in either form.
inline constexpr AmountWord opening_parenthesis{u"(", WordKind::opening};
inline constexpr AmountWord closing_parenthesis{u")", WordKind::closing};

// Every word is Thai letters alone, U+0E01 to U+0E7F, at least two of them: the low
// seven bits of a letter tell it, and the first two letters of each word differ from
// those of every other, so that a word is found by one look-up of them.
constexpr bool thai_letter(char32_t c) {
  return c > 0x0E00 && c <= 0x0E7F;
}
static_assert(std::all_of(amount_words.begin(), amount_words.end(), [](const AmountWord& word) {
  return word.text.size() >= 2 && std::all_of(word.text.begin(), word.text.end(), thai_letter);
}));

constexpr std::size_t letter_key(char32_t first, char32_t second) {
  return (std::size_t{first & 0x7Fu} << 7) | (second & 0x7Fu);
}

// What each key leads to: the word whose first two letters make it, and its length
// in either form, kept together so that one look-up tells where the next word starts.
// Trying each word in turn instead, readwords took 3.6 times as long (389 against
// 108 ns a line of BM_readwords_lines) and baht-words --words 2.8 times.
struct KeyedWord {
  std::uint8_t row = 0;    // 1 + its index in amount_words, 0 for none
  std::uint8_t units = 0;  // its UTF-16 code units
  std::uint8_t bytes = 0;  // its UTF-8 bytes: three a letter
};

inline constexpr auto keyed_words = [] {
  std::array<KeyedWord, std::size_t{1} << 14> keyed{};
  for (std::size_t i = 0; i < amount_words.size(); ++i) {
    const auto text = amount_words[i].text;
    KeyedWord& word = keyed[letter_key(text[0], text[1])];
    if (word.row != 0) wrong_table("two words begin with the same two letters");
    word = {static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(text.size()),
            static_cast<std::uint8_t>(3 * text.size())};
  }
  return keyed;
}();

// Each word's UTF-8: three bytes a letter, E0 B8 80 to E0 B9 BF.
inline constexpr std::size_t longest_amount_word = [] {
  std::size_t longest = 0;
  for (const AmountWord& word : amount_words) longest = std::max(longest, word.text.size());
  return longest;
}();

// A word in UTF-8, as the reader of UTF-8 compares it.
struct Utf8Word {
  std::array<char, 3 * longest_amount_word> bytes{};
  std::size_t size = 0;

  [[nodiscard]] constexpr std::string_view view() const { return {bytes.data(), size}; }
};

constexpr Utf8Word utf8_of(std::u16string_view letters) {
  Utf8Word word;
  for (const char16_t letter : letters) {
    word.size = static_cast<std::size_t>(encode_utf8(letter, word.bytes.data() + word.size) -
                                         word.bytes.data());
  }
  return word;
}

inline constexpr auto amount_words_utf8 = [] {
  std::array<Utf8Word, amount_words.size()> encoded{};
  for (std::size_t i = 0; i < amount_words.size(); ++i) encoded[i] = utf8_of(amount_words[i].text);
  return encoded;
}();

// Words as people also type them, which many fonts draw just as the words: a tone
// mark typed before the vowel above its letter (หน่ึง), and แ typed as two เ (เเปด).
// Derived from the words, each word that has either giving one.
struct LookAlike {
  std::array<char16_t, longest_amount_word + 1> letters{};
  std::size_t size = 0;
  std::size_t row = 0;  // the index in amount_words of the word it looks like
  Utf8Word utf8;

  [[nodiscard]] constexpr std::u16string_view view() const { return {letters.data(), size}; }
};

constexpr bool above_vowel(char16_t c) {
  return c == u'\u0E31' || (c >= u'\u0E34' && c <= u'\u0E37');
}
constexpr bool tone_mark(char16_t c) {
  return c >= u'\u0E48' && c <= u'\u0E4B';
}
inline constexpr char16_t sara_e = u'\u0E40';
inline constexpr char16_t sara_ae = u'\u0E41';

// The word's look-alike, of size 0 when it has none.
constexpr LookAlike look_alike_of(std::size_t row) {
  const std::u16string_view word = amount_words[row].text;
  LookAlike alike;
  alike.row = row;
  bool differs = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (i + 1 < word.size() && above_vowel(word[i]) && tone_mark(word[i + 1])) {
      alike.letters[alike.size++] = word[i + 1];
      alike.letters[alike.size++] = word[i++];
      differs = true;
    } else if (word[i] == sara_ae) {
      alike.letters[alike.size++] = sara_e;
      alike.letters[alike.size++] = sara_e;
      differs = true;
    } else {
      alike.letters[alike.size++] = word[i];
    }
  }
  if (!differs) return {};
  alike.utf8 = utf8_of(alike.view());
  return alike;
}

inline constexpr auto look_alikes = [] {
  constexpr std::size_t count = [] {
    std::size_t n = 0;
    for (std::size_t row = 0; row < amount_words.size(); ++row) n += look_alike_of(row).size != 0;
    return n;
  }();
  std::array<LookAlike, count> alikes{};
  std::size_t next = 0;
  for (std::size_t row = 0; row < amount_words.size(); ++row) {
    if (const LookAlike alike = look_alike_of(row); alike.size != 0) alikes[next++] = alike;
  }
  return alikes;
}();

struct FoundWord {
  const AmountWord* word;
  std::size_t length;  // in code units of the text
};

// The look-alike of a word that starts at text[at], if one does. Tried only where no
// word does, so that it costs nothing to text spelled as it should be.
constexpr std::optional<FoundWord> look_alike_at(std::u16string_view text, std::size_t at) {
  for (const LookAlike& alike : look_alikes) {
    if (text.substr(at).starts_with(alike.view())) {
      return FoundWord{&amount_words[alike.row], alike.size};
    }
  }
  return std::nullopt;
}
constexpr std::optional<FoundWord> look_alike_at(std::string_view text, std::size_t at) {
  for (const LookAlike& alike : look_alikes) {
    if (text.substr(at).starts_with(alike.utf8.view())) {
      return FoundWord{&amount_words[alike.row], alike.utf8.size};
    }
  }
  return std::nullopt;
}

// A word in a room of eight-byte blocks, and which of its units are the word's: all
// ones for those, zero past them, as starts_with_word compares it.
template <class Unit>
inline constexpr std::size_t word_blocks =
    (longest_amount_word * (std::is_same_v<Unit, char> ? 3 : sizeof(Unit)) + 7) / 8;

template <class Unit>
struct PaddedWord {
  static constexpr std::size_t room = 8 * word_blocks<Unit> / sizeof(Unit);
  std::array<Unit, room> units{};
  std::array<Unit, room> mask{};
};

template <class Unit>
constexpr PaddedWord<Unit> padded(std::basic_string_view<Unit> word) {
  PaddedWord<Unit> padded;
  for (std::size_t i = 0; i < word.size(); ++i) {
    padded.units[i] = word[i];
    padded.mask[i] = static_cast<Unit>(~Unit{0});
  }
  return padded;
}

// Each word in either form, padded.
template <class Unit>
inline constexpr auto padded_words = [] {
  std::array<PaddedWord<Unit>, amount_words.size()> words{};
  for (std::size_t i = 0; i < amount_words.size(); ++i) {
    if constexpr (std::is_same_v<Unit, char>) {
      words[i] = padded<char>(amount_words_utf8[i].view());
    } else {
      words[i] = padded<char16_t>(amount_words[i].text);
    }
  }
  return words;
}();

// Whether text[at] starts with `word`, of `size` units. Where the text has a whole room
// of blocks left, all of it is copied and compared, only the word's own units counting:
// copies and a loop of a size known at compile time, a few moves. A compare of the
// word's own length is a call of the C library's memcmp for every word (g++ 12), with
// which readwords took 1.08 times as long (140 against 130 ns a line of
// BM_readwords_lines) and baht-words --words 1.12 times (155 against 139 ms, a million
// lines to /dev/null, side by side).
template <class Unit>
bool starts_with_word(std::basic_string_view<Unit> text, std::size_t at,
                      const PaddedWord<Unit>& word, std::size_t size) {
  const std::size_t left = text.size() - at;
  if (left < size) return false;
  if (left < word.room) {
    return text.substr(at, size) == std::basic_string_view<Unit>(word.units.data(), size);
  }
  constexpr std::size_t blocks = word_blocks<Unit>;
  std::array<std::uint64_t, blocks> typed;
  std::array<std::uint64_t, blocks> wanted;
  std::array<std::uint64_t, blocks> mask;
  static_assert(sizeof typed == sizeof word.units && sizeof mask == sizeof word.mask);
  std::memcpy(typed.data(), text.data() + at, sizeof typed);
  std::memcpy(wanted.data(), word.units.data(), sizeof wanted);
  std::memcpy(mask.data(), word.mask.data(), sizeof mask);
  std::uint64_t differ = 0;
  for (std::size_t k = 0; k < blocks; ++k) differ |= (typed[k] ^ wanted[k]) & mask[k];
  return differ == 0;
}

// The word that starts at text[at], if one does.
inline std::optional<FoundWord> word_at(std::u16string_view text, std::size_t at) {
  if (text.size() - at < 2) return std::nullopt;
  const KeyedWord keyed = keyed_words[letter_key(text[at], text[at + 1])];
  if (keyed.row == 0) return std::nullopt;
  if (!starts_with_word(text, at, padded_words<char16_t>[keyed.row - 1], keyed.units)) {
    return std::nullopt;
  }
  return FoundWord{&amount_words[keyed.row - 1], keyed.units};
}

inline std::optional<FoundWord> word_at(std::string_view text, std::size_t at) {
  if (text.size() - at < 6) return std::nullopt;
  // The letter of a Thai sequence E0 xx yy is the low bit of xx and the low six of yy.
  // Bytes that are not Thai letters make some key too, but then the word found differs
  // from them.
  const auto letter = [&](std::size_t i) {
    return static_cast<char32_t>(((text[i + 1] & 0x01) << 6) | (text[i + 2] & 0x3F));
  };
  const KeyedWord keyed = keyed_words[letter_key(letter(at), letter(at + 3))];
  if (keyed.row == 0) return std::nullopt;
  if (!starts_with_word(text, at, padded_words<char>[keyed.row - 1], keyed.bytes)) {
    return std::nullopt;
  }
  return FoundWord{&amount_words[keyed.row - 1], keyed.bytes};
}

}  // namespace baht::detail
