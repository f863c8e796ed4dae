#pragma once

// What one output line is made from.

#include <string_view>

#include "baht/no_reading.h"
#include "baht/spoken_words.h"

namespace baht::cli {

struct Line {
  std::string_view amount;   // as given: any bytes
  std::string_view reading;  // what the window shows, in UTF-8; empty without a reading
  const SpokenWords& words;  // empty without a reading
  NoReading why;
};

}  // namespace baht::cli
