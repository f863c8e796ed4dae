#pragma once

// How the readers classify the characters of typed text. Shared by the number parse
// and the satang digits so that both skip and accept exactly the same characters, in
// UTF-16 and in UTF-8 alike.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "baht/utf8.h"

namespace baht::detail {

// The character of typed text that starts at `text[at]`, `at` < `text.size()`. In
// UTF-16 every code unit is one: the readers look for no character beyond U+FFFF, so
// a surrogate, paired or not, is simply none of theirs. In UTF-8 a sequence is decoded,
// an ill-formed one as U+FFFD, exactly as utf8_to_utf16 decodes it.
constexpr DecodedCharacter character_at(std::u16string_view text, std::size_t at) {
  return {text[at], 1, true};
}
constexpr DecodedCharacter character_at(std::string_view text, std::size_t at) {
  return decode_utf8(text, at);
}

// The blanks that amounts and words are written with. The spacings may also group
// the digits of an amount (1 250 000), the line blanks only stand around it.
inline constexpr std::array<char32_t, 4> spacings{
    U' ',
    U'\u00A0',  // no-break space, a thousands separator in text copied from documents
    U'\u202F',  // narrow no-break space, likewise
    U'\u2009',  // thin space, likewise
};
inline constexpr std::array<char32_t, 2> line_blanks{U'\t', U'\n'};

// Characters that take no room and say nothing, which text copied from documents and
// files brings along: they count as nothing wherever they stand, in figures and in
// words alike.
inline constexpr std::array<char32_t, 3> invisibles{
    U'\u200B',  // zero-width space, which marks word ends in Thai text
    U'\u2060',  // word joiner
    U'\uFEFF',  // byte-order mark, which files saved by some editors begin with
};

template <std::size_t... Sizes>
constexpr auto joined(const std::array<char32_t, Sizes>&... lists) {
  std::array<char32_t, (Sizes + ...)> all{};
  std::size_t at = 0;
  ((std::copy(lists.begin(), lists.end(), all.begin() + at), at += lists.size()), ...);
  return all;
}

// The comma, which groups digits in amounts as written: 1,250.50.
inline constexpr std::array<char32_t, 1> grouping_comma{U','};

// Characters the lenient reading skips wherever they stand, as if they were not there.
inline constexpr auto skipped_characters =
    joined(spacings, line_blanks, grouping_comma, invisibles);

constexpr bool is_one_of(std::span<const char32_t> list, char32_t c) {
  for (const char32_t listed : list) {
    if (listed == c) return true;
  }
  return false;
}

// The ASCII ones among them, by character: the parse looks at every character of the
// text, and most are ASCII.
inline constexpr auto ascii_skipped = [] {
  std::array<bool, 0x80> table{};
  for (const char32_t c : skipped_characters) {
    if (c < table.size()) table[c] = true;
  }
  return table;
}();

constexpr bool is_skipped(char32_t c) {
  if (c < ascii_skipped.size()) return ascii_skipped[c];
  return is_one_of(skipped_characters, c);
}

constexpr char32_t ascii_upper(char32_t c) {
  return (c >= U'a' && c <= U'z') ? c - 32 : c;
}

// The baht sign, written before or after an amount.
inline constexpr char32_t baht_sign = U'\u0E3F';
// The currency code, written before an amount in any case: THB, thb.
inline constexpr std::string_view baht_code = "THB";

// THB is ASCII: in either form each of its letters is one code unit, and no code unit
// of another character is an ASCII letter.
template <class Unit>
constexpr bool starts_with_baht_code(std::basic_string_view<Unit> text) {
  if (text.size() < baht_code.size()) return false;
  for (std::size_t i = 0; i < baht_code.size(); ++i) {
    const auto unit = static_cast<std::make_unsigned_t<Unit>>(text[i]);
    if (ascii_upper(unit) != static_cast<char32_t>(baht_code[i])) return false;
  }
  return true;
}

// The value of an ASCII digit or a Thai digit (U+0E50 to U+0E59), which amounts are
// often written in.
constexpr std::optional<int> decimal_digit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'\u0E50' && c <= U'\u0E59') return static_cast<int>(c - U'\u0E50');
  return std::nullopt;
}

// A character as the quick paths of the parse ask of it: the value of a digit, or
// one of these.
inline constexpr int skipped_character = -1;
inline constexpr int other_character = -2;

constexpr int digit_class(char32_t c) {
  if (auto digit = decimal_digit(c)) return *digit;
  return is_skipped(c) ? skipped_character : other_character;
}

// The same of the ASCII characters, looked up: most characters typed are ASCII.
constexpr std::array<std::int8_t, 0x80> classify_ascii() {
  std::array<std::int8_t, 0x80> classes{};
  for (char32_t c = 0; c < classes.size(); ++c)
    classes[c] = static_cast<std::int8_t>(digit_class(c));
  return classes;
}
inline constexpr std::array<std::int8_t, 0x80> ascii_classes = classify_ascii();

constexpr int quick_digit_class(char32_t c) {
  return c < ascii_classes.size() ? ascii_classes[c] : digit_class(c);
}

constexpr std::optional<int> hex_digit(char32_t c) {
  if (auto d = decimal_digit(c)) return d;
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a' + 10);
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A' + 10);
  return std::nullopt;
}

}  // namespace baht::detail
