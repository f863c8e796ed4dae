#pragma once

// Whether standard input is text in UTF-8, as a file of amounts must be, and what it
// looks like when it is not: exported in UTF-16, or not text at all.

#include <cstddef>
#include <string>
#include <string_view>

namespace baht::cli {

// Why standard input is refused at `line`, its line numbered `number` (from 1), or
// empty when the line is text in UTF-8. A line is not when it holds a NUL byte or a
// byte that is not UTF-8 there; it looks like UTF-16 when it is the first and starts
// with a UTF-16 byte-order mark, or when every other byte is 00 or 0E, as UTF-16
// writes digits and Thai letters.
//   standard input looks like UTF-16 (it starts with the byte-order mark FF FE):
//   convert it to UTF-8
//   standard input is not UTF-8 (line 3, byte 5: E9): convert it to UTF-8
[[nodiscard]] std::string not_text_reason(std::string_view line, std::size_t number);

}  // namespace baht::cli
