#pragma once

// A double as the shortest decimal that gives it back, written without an exponent,
// as a spreadsheet cell holds a number: 1e-05 is 0.00001, 0.1 + 0.2 is
// 0.30000000000000004, 5.0 is 5.

#include <cstddef>
#include <span>

namespace baht::c {

// Room for any double below 10^15 in magnitude: a sign, fifteen digits, the point and
// the 340 places after it that the smallest doubles need, with room to spare.
inline constexpr std::size_t shortest_decimal_room = 400;

// Writes the decimal of `value`, finite and below 10^15 in magnitude, into `out`;
// returns its length. By the standard library's floating-point to_chars where it has
// one, and by the fallback below where it has not.
std::size_t shortest_decimal(double value, std::span<char, shortest_decimal_room> out);

namespace detail {

// The same by printf's %e and strtod, trying one significant digit more until the
// digits give back `value`: the standard libraries of older WebAssembly toolchains
// have no floating-point to_chars.
std::size_t shortest_decimal_by_printf(double value, std::span<char, shortest_decimal_room> out);

}  // namespace detail
}  // namespace baht::c
