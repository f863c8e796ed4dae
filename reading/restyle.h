#pragma once

// The styles of Thai words: a reading as shown written in the styles of documents,
// word for word.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "baht/exact_amount.h"
#include "baht/style.h"
#include "reading_buffer.h"

namespace baht::detail {

// A list of words by their entry index, as the styles' rule reads them: those of a
// reading as shown, or its entries, in which the empty entries, 0, have no text.
using WordList = std::span<const std::uint8_t>;

// The words of `amount` in `style`, a style of Thai words, written from `shown`, those
// of its reading as shown: returns how many of `shown` start them as they are, and
// writes those after them into `rest`. A style of Thai words is this and its row in
// the table of writers (writer.h); its text is its words run together.
std::size_t words_in_style(Style style, const ExactAmount& amount, WordList shown,
                           WrittenWords& rest);

// Rewrites the text and the words of `reading`, the reading as shown of `amount`, in
// `style`, a style of Thai words; its entries, the words spoken, stay as they are.
template <CodeUnit Unit>
void restyle(Style style, const ExactAmount& amount, ReadingBuffer<Unit>& reading);

}  // namespace baht::detail
