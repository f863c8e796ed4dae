#pragma once

// UTF-8 written one character at a time, as the conversions of utf8.h and the UTF-8
// words of the readings are; its decoding, decode_utf8, is in utf8.h.

namespace baht::detail {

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
