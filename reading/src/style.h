#pragma once

// Writes a reading in the document styles, from the words the program speaks.

#include <span>
#include <string>
#include <string_view>

#include "baht/style.h"

namespace baht {

// Rewrites `text`, the reading as shown of `entries`, in `style`. `negative`: the
// amount was typed with a minus sign before a value other than zero, which the
// spreadsheet style writes with ลบ even when it rounds to zero satang.
void restyle(Style style, std::span<const std::u16string_view> entries, bool negative,
             std::u16string& text);

}  // namespace baht
