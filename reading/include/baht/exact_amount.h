// SPDX-License-Identifier: MIT
#pragma once

// An amount of money exactly, as the readers find it in figures and in words.

#include "baht/requires_cxx20.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace baht {

// An amount exactly: a whole number of baht below 10^15, 0 to 99 satang, and a sign.
struct ExactAmount {
  static constexpr std::size_t max_digits = 15;

  std::array<char, max_digits> digits{'0'};  // only the first `length` are the baht
  std::uint8_t length = 1;
  int satang = 0;
  // Negative: typed with a minus sign before a value other than zero, or written with
  // ลบ ("minus"). Zero keeps its sign, as the spreadsheet style writes ลบศูนย์บาทถ้วน for
  // a negative amount that rounds to zero satang.
  bool negative = false;

  // The baht in decimal digits, without leading zeros: "0" for none.
  [[nodiscard]] constexpr std::string_view baht() const { return {digits.data(), length}; }
  [[nodiscard]] constexpr bool is_zero() const { return baht() == "0" && satang == 0; }
};

// Whether two amounts are the same amount of money: zero is zero, whatever its sign.
[[nodiscard]] constexpr bool same_amount(const ExactAmount& a, const ExactAmount& b) {
  return a.baht() == b.baht() && a.satang == b.satang && (a.negative == b.negative || a.is_zero());
}

}  // namespace baht
