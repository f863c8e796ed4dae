// SPDX-License-Identifier: MIT
#pragma once

// Conversions between the UTF-16 texts of the readers and the UTF-8 of files,
// terminals and JSON. Neither direction can fail: what is not well formed becomes
// U+FFFD, so any bytes give a text and any text gives valid UTF-8.

#include "baht/requires_cxx20.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace baht {

// Replaces the contents of `out`; each ill-formed sequence becomes one U+FFFD.
void utf8_to_utf16(std::string_view in, std::u16string& out);

// Replaces the contents of `out`; a lone surrogate becomes U+FFFD.
void utf16_to_utf8(std::u16string_view in, std::string& out);

[[nodiscard]] inline std::u16string utf16(std::string_view in) {
  std::u16string out;
  utf8_to_utf16(in, out);
  return out;
}

[[nodiscard]] inline std::string utf8(std::u16string_view in) {
  std::string out;
  utf16_to_utf8(in, out);
  return out;
}

// One UTF-8 sequence at a time, as the conversions above, the readers of UTF-8 and
// baht-words' JSON all decode it, so that they cannot disagree on what a sequence is.
inline constexpr char32_t replacement_character = 0xFFFD;

struct DecodedCharacter {
  char32_t value;       // U+FFFD for an ill-formed sequence
  std::uint8_t length;  // the bytes it takes, at least 1
  bool well_formed;     // false for the bytes an ill-formed sequence takes
};

// The character whose sequence starts at `in[at]`, `at` < `in.size()`. An ill-formed
// sequence is U+FFFD and ends where the next byte cannot continue it, so that every
// ASCII byte decodes as itself and decoding goes on after it.
constexpr DecodedCharacter decode_utf8(std::string_view in, std::size_t at) {
  const auto lead = static_cast<unsigned char>(in[at]);
  if (lead < 0x80) return {lead, 1, true};
  // The sequence length and the range its second byte must lie in, which rules out
  // overlong forms, surrogates and values past U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  char32_t c = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0) return {replacement_character, 1, false};
  for (std::size_t taken = 1; taken < length; ++taken) {
    if (at + taken >= in.size())
      return {replacement_character, static_cast<std::uint8_t>(taken), false};
    const auto byte = static_cast<unsigned char>(in[at + taken]);
    const bool in_range = taken == 1 ? (byte >= low && byte <= high) : (byte & 0xC0) == 0x80;
    if (!in_range) return {replacement_character, static_cast<std::uint8_t>(taken), false};
    c = (c << 6) | (byte & 0x3F);
  }
  return {c, static_cast<std::uint8_t>(length), true};
}

}  // namespace baht
