#pragma once

// Writes a reading in the document styles, from the words the program speaks.

#include "baht/style.h"
#include "reading_buffer.h"

namespace baht::detail {

// Whether `style` reads a negative amount, which the program has no reading for.
[[nodiscard]] bool reads_negative(Style style);

// Rewrites the text of `reading`, the reading as shown of its entries, in `style`.
// `negative`: the amount was typed with a minus sign before a value other than zero,
// which the spreadsheet style writes with ลบ even when it rounds to zero satang.
template <CodeUnit Unit>
void restyle(Style style, bool negative, ReadingBuffer<Unit>& reading);

}  // namespace baht::detail
