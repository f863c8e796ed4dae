// SPDX-License-Identifier: MIT
#pragma once

// Conversions between the UTF-16 texts of the readers and the UTF-8 of files,
// terminals and JSON. Neither direction can fail: what is not well formed becomes
// U+FFFD, so any bytes give a text and any text gives valid UTF-8.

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

}  // namespace baht
