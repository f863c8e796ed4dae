#pragma once

// The engine's readers with their answers written as the C interface gives them, for
// the functions that read figures, words, or both.

#include <cstddef>
#include <string_view>

#include "baht/amount.h"
#include "baht/baht.h"
#include "baht/read_back.h"

namespace baht::c {

// Answers a call for the reading of `typed`, as reading_of reads it: its text into
// `out`, the rest into every field of `reading` but struct_size. Allocates nothing.
baht_status answer_figures(std::string_view typed, Style style, Strictness strictness, char* out,
                           std::size_t out_size, baht_reading& reading);

// Answers a call for the reading of a value that has none, for `status`.
baht_status refuse(baht_status status, char* out, std::size_t out_size, baht_reading& reading);

// Reads the amount of `typed` as readfigures does, with its sign, into `amount`, and
// where its reading stops into `position`; returns the status.
baht_status read_figures(std::string_view typed, Strictness strictness, baht_amount& amount,
                         baht_position& position);

// Reads `text` as readwords does, the styles sought or not, into every field of
// `reading` but struct_size; returns the status.
baht_status read_words(std::string_view text, baht_words_reading& reading,
                       Styles styles = Styles::sought);

}  // namespace baht::c
