#pragma once

// The engine's readers with their answers as the C interface gives them, for the
// functions that read figures, words, or both.

#include <string>
#include <string_view>

#include "baht/amount.h"
#include "baht/baht.h"

namespace baht::c {

struct FiguresRead {
  baht_status status = BAHT_OK;  // of the reading, whatever the caller's buffer
  baht_reading result{};         // all but its struct_size and text_size
  std::string text;              // the reading; empty without one
};

// Reads `typed` as reading_of does.
[[nodiscard]] FiguresRead read_figures(std::string_view typed, Style style, Strictness strictness);

// Answers with `read`: its text into `out`, the rest into `*reading`.
baht_status answer(const FiguresRead& read, char* out, std::size_t out_size, baht_reading* reading);

struct WordsRead {
  baht_status status = BAHT_OK;
  baht_words_reading result{};  // all but its struct_size
};

// Reads `text` as readwords does.
[[nodiscard]] WordsRead read_words(std::string_view text);

}  // namespace baht::c
