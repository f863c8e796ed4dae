#pragma once

// The lines of --words: each text read back as an amount in words, in figures.

#include <cstddef>
#include <string>
#include <string_view>

#include "baht/read_back.h"
#include "format.h"

namespace baht::cli {

// Appends the line of `text`, read back as `read`, to `out`, without its line feed.
// Plain: the figures, 1,234,567.89, or nothing when the text says no amount. JSON:
//   {"text":…,"baht":"101","satang":0,"negative":false,"figures":"101.00",
//    "styles":["document"],"error":null,"position":null}
// where "styles" lists the styles that write exactly this text, and a text that
// says no amount has null values, "error" its reason and "position" the number of
// characters before the text that does not fit. A text of blanks alone has the
// figures "" and no error.
void append_words_line(std::string& out, Format format, std::string_view text,
                       const WordsReading& read);

// The line of a line of input too long to be read, of which `start` is the first
// characters: nothing, or JSON with no values and "error": "too_long".
void append_too_long_words_line(std::string& out, Format format, std::string_view start);

// What a diagnostic says of a text that says no amount: the reason, then the text
// that does not fit and the number of its first character:
//   a word out of place: "สิบ" at character 4
[[nodiscard]] std::string words_refusal(std::string_view text, const WordsReading& read);

}  // namespace baht::cli
