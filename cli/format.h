#pragma once

// What baht-words prints for each amount.

namespace baht::cli {

enum class Format {
  plain,  // the reading alone, as the window shows it
  json,   // one JSON object: the amount, its reading, words, clips and error
};

}  // namespace baht::cli
