// SPDX-License-Identifier: MIT
#pragma once

// Why an amount or a number has no reading.

#include <cstdint>

namespace baht {

enum class NoReading : std::uint8_t {
  none,
  invalid,    // negative, or not a whole number
  too_large,  // 10^15 or more, or beyond a double
};

}  // namespace baht
