#pragma once

// The digit loop, shared by the number and the amount readers.

#include <string>

#include "baht/spoken_words.h"
#include "canonical.h"

namespace baht {

// Reads a number already in canonical form (and readable): appends its reading to
// `reading` and its entries to `words`.
void readdigits(const CanonicalNumber& number, SpokenWords& words, std::u16string& reading);

}  // namespace baht
