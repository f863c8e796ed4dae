#pragma once

// What baht-words prints for each amount, or amount in words. A new format is a value
// here, its option (options.cpp) and its line in each printer that prints it: the
// amounts' (amount_printer.cpp, json_line.h) and the words' (words_line.h).

namespace baht::cli {

enum class Format {
  plain,  // the reading alone, in the chosen style; or the figures alone
  json,   // one JSON object: the amount, its reading, words, clips and error; or the
          // text, its amount and the styles that write it
};

}  // namespace baht::cli
