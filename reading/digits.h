#pragma once

// The digit loop, shared by the number and the amount readers.

#include <string_view>

#include "reading_buffer.h"

namespace baht::detail {

// Reads a whole number, its decimal `digits` without leading zeros, below 10^15, into
// `out`: its reading in Unit and its entries. Made for UTF-16 and UTF-8 from the same
// rules.
template <CodeUnit Unit>
void readdigits(std::string_view digits, ReadingBuffer<Unit>& out);

// The same for the number `value`, 1 to 99: the satang of an amount.
template <CodeUnit Unit>
void readdigits(int value, ReadingBuffer<Unit>& out);

// The words of the same readings alone, appended to `out`: those of the text, without
// the empty entries.
void digitwords(std::string_view digits, WrittenWords& out);
void digitwords(int value, WrittenWords& out);

}  // namespace baht::detail
