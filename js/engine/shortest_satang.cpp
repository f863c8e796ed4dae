// SPDX-License-Identifier: MIT
// JavaScript writes a number as the decimal of the fewest significant digits that
// rounds back to it, and of those the nearest to it, or the one of an even last digit
// of two as near. A double of 2^e to 2^(e+1) stands for the decimals within half the
// spacing of the doubles there, h = 2^(e-53), of it (2^e itself, for those above it
// within h and below it within h/2: a whole number, its own shortest decimal, which
// is found first). From 2^46 to 10^15 (below 2^50) h is 2^-7 to 2^-4 of a baht, so
// that those decimals span more than a satang: one of them has at most two places,
// and the shortest is a whole number of satang. Of those with the fewest places (a
// whole number of baht, then of tenths, then of satang) it is the nearest: the
// interval is even about the double. The fewest places are the fewest digits there,
// for the decimals of the interval share their first digit's place but where it
// holds a power of ten, a whole number, which is found first.
//
// It is worked out exactly in whole numbers: in 128ths of a baht, the double is a
// whole number x (it is a multiple of 2^-6) and h one too, and a decimal of s satang
// is 32s/25 of them, so that it rounds to the double where |32s - 25x| < 25h. It is
// never equal there: a whole number of satang that is a multiple of 2^-7 is one of
// 1/4, an even multiple of h, where the interval ends at odd ones. Through
// String(number), whose figures the module read as a text, readMany took 262 to 272 ns
// an amount of the benchmark's numbers of 2^46 or more; so, 213 to 218.

#include "shortest_satang.h"

#include <array>
#include <cmath>

namespace bahtweb {

std::uint64_t shortest_satang(double magnitude) {
  // Below 2^50, so that 25x < 2^62 and 32s < 2^62.
  const auto x = static_cast<std::uint64_t>(magnitude * 128);
  const std::uint64_t half_spacing = std::uint64_t{1} << (std::ilogb(magnitude) - 46);
  const std::uint64_t x25 = 25 * x;
  // Whole baht, tenths, satang: a whole number of satang always lies in the interval.
  constexpr std::array<std::uint64_t, 3> steps{100, 10, 1};
  std::uint64_t satang = 0;
  for (const std::uint64_t step : steps) {
    // The nearest multiple of `step` satang, of an even count of steps between two.
    const std::uint64_t unit = 32 * step;
    std::uint64_t steps = x25 / unit;
    const std::uint64_t left = x25 % unit;
    if (2 * left > unit || (2 * left == unit && steps % 2 == 1)) ++steps;
    satang = steps * step;
    const std::uint64_t at = 32 * satang;
    if ((at > x25 ? at - x25 : x25 - at) < 25 * half_spacing) break;
  }
  return satang;
}

}  // namespace bahtweb
