#pragma once

// JSON strings of any bytes.

#include <string>
#include <string_view>

namespace baht::cli {

// Appends `text` to `out` as a JSON string: in quotes; the quote, the backslash and
// the control characters escaped (\b \t \n \f \r, the others as \u00xx); every
// ill-formed UTF-8 sequence replaced by one U+FFFD, a sequence ending where the next
// byte cannot continue it (the Unicode "maximal subpart" rule), so that any bytes give
// valid JSON. Well-formed text with nothing to escape is copied as it is.
void append_json_string(std::string& out, std::string_view text);

// The same, as a string of its own.
[[nodiscard]] std::string json_string(std::string_view text);

// The length of the JSON string of `text`.
[[nodiscard]] std::size_t json_string_size(std::string_view text);

// Writes the JSON string of `text` at `at`, which has room for json_string_size(text)
// bytes, and returns the end of what it wrote.
char* write_json_string(char* at, std::string_view text);

}  // namespace baht::cli
