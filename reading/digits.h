#pragma once

// The digit loop, shared by the number and the amount readers.

#include <cstdint>
#include <string_view>

#include "reading_buffer.h"

namespace baht::detail {

// How a one that closes a group of six places is written where it is not the number's
// first digit: เอ็ด after every place, as the reading as shown writes it, or only right
// after a ten (สิบเอ็ด, ยี่สิบเอ็ด) and หนึ่ง after any other place (หนึ่งร้อยหนึ่ง,
// หนึ่งล้านหนึ่ง), as spreadsheets do. Only its text differs: its entry, the word
// spoken, is เอ็ด either way. The readings of 1 to 99 are the same in both, as a one
// of them that closes a group is either their first digit or right after a ten.
enum class Wording : std::uint8_t { shown, spreadsheet };

// Reads a whole number, its decimal `digits` without leading zeros, below 10^15, into
// `out`: its reading in Unit, in `wording`, and its entries. Made for UTF-16 and UTF-8
// from the same rules.
template <CodeUnit Unit>
void readdigits(std::string_view digits, ReadingBuffer<Unit>& out,
                Wording wording = Wording::shown);

// The same for the number `value`, 1 to 99: the satang of an amount.
template <CodeUnit Unit>
void readdigits(int value, ReadingBuffer<Unit>& out);

// The words of the same readings alone, appended to `out`: those of the text, without
// the empty entries.
void digitwords(std::string_view digits, WrittenWords& out, Wording wording = Wording::shown);
void digitwords(int value, WrittenWords& out);

}  // namespace baht::detail
