#pragma once

// The styles of Thai words: a reading as shown written in the styles of documents,
// word for word.

#include <string_view>

#include "baht/exact_amount.h"
#include "baht/style.h"
#include "reading_buffer.h"

namespace baht::detail {

// The words of `amount` in `style`, a style of Thai words, written from `shown`, those
// of its reading as shown, into `out`. A style of Thai words is this and its row in
// the table of writers (writer.h); its text is its words run together.
void words_in_style(Style style, const ExactAmount& amount, const WrittenWords& shown,
                    WrittenWords& out);

// Rewrites the text and the words of `reading`, the reading as shown of `amount`, in
// `style`, a style of Thai words; its entries, the words spoken, stay as they are.
template <CodeUnit Unit>
void restyle(Style style, const ExactAmount& amount, ReadingBuffer<Unit>& reading);

}  // namespace baht::detail
