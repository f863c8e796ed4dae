#pragma once

// How the readers classify the characters of typed text. Shared by the number parse
// and the satang digits so that both skip and accept exactly the same characters.

#include <optional>

namespace baht::detail {

// Blanks, tabs and line feeds are skipped wherever they stand, and so are commas,
// which group digits in amounts as written (1,250.50).
constexpr bool is_skipped(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u',';
}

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
