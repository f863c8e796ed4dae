#pragma once

// Writes a reading in the styles of documents, from the words the program speaks and
// the amount they are of.

#include <string_view>

#include "baht/style.h"
#include "reading_buffer.h"

namespace baht::detail {

// The amount a reading is of, for the styles that write more than its words.
struct StyledAmount {
  std::string_view baht;  // its decimal digits without leading zeros, "0" for none
  int satang = 0;         // 0 to 99
  // Typed with a minus sign before a value other than zero, which the styles that read
  // a negative amount write even when it rounds to zero satang.
  bool negative = false;
};

// Whether `style` reads a negative amount, which the program has no reading for.
[[nodiscard]] bool reads_negative(Style style);

// Rewrites the text of `reading`, the reading as shown of `amount`, in `style`; its
// entries, the words spoken, stay as they are.
template <CodeUnit Unit>
void restyle(Style style, const StyledAmount& amount, ReadingBuffer<Unit>& reading);

}  // namespace baht::detail
