#pragma once

// JSON strings of any bytes.

#include <string>
#include <string_view>

namespace baht::cli {

// What a JSON string escapes.
enum class Escapes {
  // What JSON must: the quote, the backslash and the C0 control characters.
  json,
  // Every control character, DEL and the C1 controls U+0080 to U+009F too, as a
  // message to a terminal names a text: a terminal takes some of them as commands.
  every_control,
};

// Appends `text` to `out` as a JSON string: in quotes; the quote, the backslash and
// the control characters escaped as `escapes` says (\b \t \n \f \r, the others as
// \u00xx); every ill-formed UTF-8 sequence replaced by one U+FFFD, a sequence ending
// where the next byte cannot continue it (the Unicode "maximal subpart" rule), so
// that any bytes give valid JSON. Well-formed text with nothing to escape is copied
// as it is, and true given back.
bool append_json_string(std::string& out, std::string_view text, Escapes escapes = Escapes::json);

// The same, as a string of its own.
[[nodiscard]] std::string json_string(std::string_view text, Escapes escapes = Escapes::json);

// The characters of UTF-8 `bytes`, each ill-formed sequence counting as one, as it
// does in the JSON string of them: what a position in JSON counts.
[[nodiscard]] std::size_t characters_in(std::string_view bytes);

}  // namespace baht::cli
