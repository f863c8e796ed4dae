#pragma once

// What one output line is made from.

#include <cstddef>
#include <string_view>

#include "baht/no_reading.h"
#include "baht/spoken_words.h"

namespace baht::cli {

struct Line {
  std::string_view amount;   // as given: any bytes
  std::string_view reading;  // in the chosen style, in UTF-8; empty without a reading
  const SpokenWords& words;  // empty without a reading
  NoReading why;
  // For NoReading::not_whole, the characters of `amount` before where the amount
  // stops.
  std::size_t position = 0;
  // The line of input was too long to be read: it has no reading, for that reason
  // and not `why`, and `amount` holds only its start.
  bool too_long = false;
};

// What is said of a line too long to be read, as no_reading_texts says the engine's
// reasons: in diagnostics, and as the value of "error" in JSON.
inline constexpr std::string_view too_long_reason =
    "too long: a line of more than 1 MiB is not read";
inline constexpr std::string_view too_long_json = R"("too_long")";

}  // namespace baht::cli
