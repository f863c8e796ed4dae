// SPDX-License-Identifier: MIT
#pragma once

// The Thai vowel and tone marks that are drawn above or below the letter before them
// and take no space of their own: a terminal gives them no column, and a line that
// starts with one shows it alone, on a dotted circle.

#include "baht/requires_cxx20.h"

namespace baht {

[[nodiscard]] constexpr bool is_thai_combining_mark(char32_t c) {
  return c == U'\u0E31' || (c >= U'\u0E34' && c <= U'\u0E3A') || (c >= U'\u0E47' && c <= U'\u0E4E');
}

}  // namespace baht
