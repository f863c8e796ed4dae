#pragma once

// The writer of the English style: an amount in English words, as bilingual documents
// write it beside the Thai.

#include "baht/exact_amount.h"
#include "reading_buffer.h"

namespace baht::detail {

// Appends `amount` in English words to the text of `reading`: Title Case, each number
// in groups of three places with their scales and no "and" within it, the tens
// hyphenated to the units, Baht and "and" before the Satang or Only after a whole
// number of baht, satang alone without Baht, Minus before a negative amount. The
// entries are left as they are: the words spoken are the Thai reading's.
template <CodeUnit Unit>
void write_english(const ExactAmount& amount, ReadingBuffer<Unit>& reading);

}  // namespace baht::detail
