// SPDX-License-Identifier: MIT
#pragma once

// The number reader: one whole number in Thai words, by the Thai place-value rules.

#include "baht/requires_cxx20.h"

#include <string>
#include <string_view>

#include "baht/no_reading.h"
#include "baht/spoken_words.h"

namespace baht {

// Reads `num` as a whole number. It is parsed leniently: blanks, tabs, line feeds and
// commas are skipped anywhere; the number is the longest leading run of an optional
// sign, digits (ASCII or Thai) with at most one ".", and an optional exponent (E or D,
// optional sign, digits), or &H / &O followed by hexadecimal / octal digits; the rest
// of the text is ignored, and text that does not begin with a number is 0.
// Appends the reading to `reading` and every word put into it to `words`, two entries
// per spoken digit, empty words included; the list is not reset. Zero reads as the
// empty text. A number without a reading (negative, fractional, 10^15 or more)
// appends nothing and says why. Allocates only when `reading` must grow.
NoReading changenum(std::u16string_view num, SpokenWords& words, std::u16string& reading);

}  // namespace baht
