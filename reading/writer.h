#pragma once

// The writer of readings: an amount, in a style, as its text and the words spoken.

#include "baht/exact_amount.h"
#include "baht/style.h"
#include "reading_buffer.h"

namespace baht::detail {

// Whether `style` reads a negative amount, which the program has no reading for.
[[nodiscard]] bool reads_negative(Style style);

// Whether `style` has a text of `amount`: every style but for a negative amount other
// than zero, which only the styles that read one write.
[[nodiscard]] bool writes(Style style, const ExactAmount& amount);

// Writes `amount`, which `style` has a text of, into `reading`, which is empty: its
// text in `style`, and the entries of its reading as shown, the words spoken in every
// style.
template <CodeUnit Unit>
void write(const ExactAmount& amount, Style style, ReadingBuffer<Unit>& reading);

}  // namespace baht::detail
