#pragma once

// One UTF-8 sequence at a time, both ways: the conversions of utf8.h, the parse of
// UTF-8 text and the UTF-8 words of the readings all use these, so that they cannot
// disagree on what a sequence is.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace baht::detail {

inline constexpr char32_t replacement_character = 0xFFFD;

struct Decoded {
  char32_t value;       // U+FFFD for an ill-formed sequence
  std::uint8_t length;  // the bytes it takes, at least 1
};

// The character whose sequence starts at `in[at]`, `at` < `in.size()`. An ill-formed
// sequence is U+FFFD and ends where the next byte cannot continue it, so that every
// ASCII byte decodes as itself and decoding goes on after it.
constexpr Decoded decode_utf8(std::string_view in, std::size_t at) {
  const auto lead = static_cast<unsigned char>(in[at]);
  if (lead < 0x80) return {lead, 1};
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
  if (length == 0) return {replacement_character, 1};
  for (std::size_t taken = 1; taken < length; ++taken) {
    if (at + taken >= in.size()) return {replacement_character, static_cast<std::uint8_t>(taken)};
    const auto byte = static_cast<unsigned char>(in[at + taken]);
    const bool in_range = taken == 1 ? (byte >= low && byte <= high) : (byte & 0xC0) == 0x80;
    if (!in_range) return {replacement_character, static_cast<std::uint8_t>(taken)};
    c = (c << 6) | (byte & 0x3F);
  }
  return {c, static_cast<std::uint8_t>(length)};
}

// Writes the UTF-8 of `c`, a code point other than a surrogate, at `out` and returns
// the end of what it wrote: at most four bytes.
template <class Byte>
constexpr Byte* encode_utf8(char32_t c, Byte* out) {
  auto put = [&out](char32_t byte) { *out++ = static_cast<Byte>(byte); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace baht::detail
