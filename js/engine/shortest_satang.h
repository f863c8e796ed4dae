// SPDX-License-Identifier: MIT
#pragma once

// The shortest decimal of a large double, as JavaScript writes it (String(number)),
// counted in satang: from 2^46 up, where the number cannot come to the module as its
// count of satang (package/engine.js), but its shortest decimal has at most two places.

#include <cstdint>

namespace bahtweb {

// The satang of the shortest decimal that gives back `magnitude`, a double of 2^46 or
// more and below 10^15.
std::uint64_t shortest_satang(double magnitude);

}  // namespace bahtweb
