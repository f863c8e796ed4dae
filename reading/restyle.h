#pragma once

// Writes a reading in the styles of documents, from the words the program speaks and
// the amount they are of.

#include <string_view>

#include "baht/exact_amount.h"
#include "baht/style.h"
#include "reading_buffer.h"

namespace baht::detail {

// Rewrites the text of `reading`, the reading as shown of `amount`, in `style`; its
// entries, the words spoken, stay as they are.
template <CodeUnit Unit>
void restyle(Style style, const ExactAmount& amount, ReadingBuffer<Unit>& reading);

}  // namespace baht::detail
