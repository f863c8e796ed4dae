#pragma once

// What baht-words reads each operand, or each line of input, as.

namespace baht::cli {

enum class Input {
  amounts,  // an amount as typed into the window, read into Thai words
  words,    // an amount written in Thai words, read back into figures (--words)
  pairs,    // an amount's figures and its words, checked to agree (--check)
};

}  // namespace baht::cli
