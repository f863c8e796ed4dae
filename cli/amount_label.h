#pragma once

// How a diagnostic names an amount, or any other text a user gave, such as the value
// of an option, and what it says of an amount without a reading.

#include <cstddef>
#include <string>
#include <string_view>

#include "baht/no_reading.h"

namespace baht::cli {

// `amount` as a diagnostic names it: as a JSON string with every control character
// escaped (quoted). A long one is named by its first characters and its length
// instead, so that a line of megabytes does not come back whole on standard error:
// "1234567890123456789012345678901"... (100000000 bytes).
[[nodiscard]] std::string amount_label(std::string_view amount);
// The same, appended to `out`, so that a diagnostic is written without strings of
// its own: one in eleven of the benchmark's amounts has no reading read strictly, and
// the strings took 3 % of the time of plain output (93 against 90 ms the million).
// True when the label is the amount itself, quoted: well formed, nothing escaped.
bool append_amount_label(std::string& out, std::string_view amount);

// `text` as a JSON string with every control character escaped, C0, DEL and C1, so
// that what a terminal shows of it is what it holds.
[[nodiscard]] std::string quoted(std::string_view text);

// The label of a text of `length` bytes too long to be held whole, of which `start`
// holds at least the first 32 bytes.
[[nodiscard]] std::string long_text_label(std::string_view start, std::size_t length);
void append_long_text_label(std::string& out, std::string_view start, std::size_t length);

// The first characters of `text` by which a long text is named: its first 32 bytes,
// cut before a character rather than inside one.
[[nodiscard]] std::string_view text_start(std::string_view text);

// What a diagnostic says of `amount`, which has no reading for the reason `why`, its
// reading stopping at `position` (AmountReading's): the reason, and for a text that is
// more than an amount where the amount stops, when any start of it is one, or the
// character that cannot start one:
//   not an amount after "12": "abc"
[[nodiscard]] std::string unread_reason(std::string_view amount, NoReading why,
                                        std::size_t position);
void append_unread_reason(std::string& out, std::string_view amount, NoReading why,
                          std::size_t position);
// The label of `amount`, ": " and what append_unread_reason appends, appended to `out`.
void append_unread_amount(std::string& out, std::string_view amount, NoReading why,
                          std::size_t position);

}  // namespace baht::cli
