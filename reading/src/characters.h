#pragma once

// How the readers classify the characters of typed text. Shared by the number parse
// and the satang digits so that both skip and accept exactly the same characters.

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace baht::detail {

// Characters skipped wherever they stand, as if they were not there.
inline constexpr std::array<char16_t, 9> skipped_characters{
    u' ',      u'\t', u'\n',
    u',',       // groups digits in amounts as written: 1,250.50
    u'\u00A0',  // no-break space, a thousands separator in text copied from documents
    u'\u202F',  // narrow no-break space, likewise
    u'\u2009',  // thin space, likewise
    u'\u200B',  // zero-width space, invisible in whatever it was copied from
    u'\uFEFF',  // byte-order mark, which files saved by some editors begin with
};

constexpr bool is_skipped(char16_t c) {
  return std::ranges::find(skipped_characters, c) != skipped_characters.end();
}

// The baht sign, written before or after an amount.
inline constexpr char16_t baht_sign = u'\u0E3F';
// The currency code, written before an amount in any case: THB, thb.
inline constexpr std::u16string_view baht_code = u"THB";

// The value of an ASCII digit or a Thai digit (U+0E50 to U+0E59), which amounts are
// often written in.
constexpr std::optional<int> decimal_digit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'\u0E50' && c <= u'\u0E59') return c - u'\u0E50';
  return std::nullopt;
}

constexpr std::optional<int> hex_digit(char16_t c) {
  if (auto d = decimal_digit(c)) return d;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return std::nullopt;
}

constexpr char16_t ascii_upper(char16_t c) {
  return (c >= u'a' && c <= u'z') ? c - 32 : c;
}

}  // namespace baht::detail
