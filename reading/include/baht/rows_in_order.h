// SPDX-License-Identifier: MIT
#pragma once

// The tables of texts kept beside an enum hold one row per value, in the enum's
// order, so that a value is the index of its row; this checks it at compile time.

#include "baht/requires_cxx20.h"

#include <array>
#include <cstddef>

namespace baht::detail {

template <auto value_of_row, typename Row, std::size_t size>
constexpr bool rows_in_enum_order(const std::array<Row, size>& rows) {
  for (std::size_t i = 0; i < size; ++i) {
    if (static_cast<std::size_t>(rows[i].*value_of_row) != i) return false;
  }
  return true;
}

}  // namespace baht::detail
