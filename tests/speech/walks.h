#pragma once

// The clips of walks that tests of everything that speaks expect, written once.

#include <string>
#include <vector>

namespace baht::test {

using Walk = std::vector<std::string>;  // the names of the clips one walk plays

// The clips of the walk of 21.50, in order.
inline const Walk walk_21_50 = {"x20", "x10", "x01", "xbaht", "x5", "x10", "xsatang"};

}  // namespace baht::test
