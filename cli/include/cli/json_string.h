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

}  // namespace baht::cli
