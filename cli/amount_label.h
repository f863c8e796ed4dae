#pragma once

// How a diagnostic names an amount.

#include <string>
#include <string_view>

namespace baht::cli {

// `amount` as a JSON string. A long one is named by its first characters and its
// length instead, so that a line of megabytes does not come back whole on standard
// error: "1234567890123456789012345678901"... (100000000 bytes).
[[nodiscard]] std::string amount_label(std::string_view amount);

// The first characters of `text`, as a JSON string: those of a long amount's label.
[[nodiscard]] std::string text_start(std::string_view text);

}  // namespace baht::cli
