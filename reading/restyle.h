#pragma once

// The styles of Thai words as words: those of a reading as shown in the styles of
// documents, word for word, which the reader of words compares a text with.

#include <cstddef>
#include <cstdint>
#include <span>

#include "baht/exact_amount.h"
#include "baht/style.h"
#include "reading_buffer.h"

namespace baht::detail {

// A list of words by their entry index: those of a reading as shown.
using WordList = std::span<const std::uint8_t>;

// The words of `amount` in `style`, a style of Thai words, written from `shown`, those
// of its reading as shown: returns how many of `shown` start them as they are, and
// writes those after them into `rest`. A style of Thai words is its row in the table
// of writers (writer.h); its text, which write() writes, is its words run together.
std::size_t words_in_style(Style style, const ExactAmount& amount, WordList shown,
                           WrittenWords& rest);

}  // namespace baht::detail
