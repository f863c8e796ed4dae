#pragma once

// What one output line is made from.

#include <string>
#include <string_view>

#include "baht/amount.h"
#include "baht/spoken_words.h"

namespace baht::cli {

struct Line {
  std::string_view amount;  // as given: any bytes
  // What it reads as: its reading in the chosen style and the amount read, or why it
  // has none and where.
  const AmountReading<std::string>& reading;
  const SpokenWords& words;  // empty without a reading
  // The line of input was too long to be read: it has no reading, for that reason,
  // and `amount` holds only its start.
  bool too_long = false;
};

// What is said of a line too long to be read, as no_reading_texts says the engine's
// reasons: in diagnostics, and as the value of "error" in JSON.
inline constexpr std::string_view too_long_reason =
    "too long: a line of more than 1 MiB is not read";
inline constexpr std::string_view too_long_json = R"("too_long")";

}  // namespace baht::cli
