#pragma once

// The engine's readers with their answers written as the C interface gives them, for
// the functions that read figures, words, or both.

#include <cstddef>
#include <string_view>

#include "baht/amount.h"
#include "baht/baht.h"

namespace baht::c {

// Reads `typed` as reading_of does into every field of `reading` but struct_size and
// text_size; returns the reading's status.
baht_status read_figures(std::string_view typed, Style style, Strictness strictness,
                         baht_reading& reading);

// Answers a call for the reading of `typed`: its text into `out`, the rest into
// `reading`.
baht_status answer_figures(std::string_view typed, Style style, Strictness strictness, char* out,
                           std::size_t out_size, baht_reading& reading);

// Answers a call for the reading of a value that has none, for `status`.
baht_status refuse(baht_status status, char* out, std::size_t out_size, baht_reading& reading);

// Reads `text` as readwords does into every field of `reading` but struct_size;
// returns the status.
baht_status read_words(std::string_view text, baht_words_reading& reading);

}  // namespace baht::c
