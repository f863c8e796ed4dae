// The shortest decimal of a double, by the standard library and by the fallback for
// libraries without the floating-point to_chars: the same text for any double below
// 10^15, and the text gives the double back.

#include "shortest_decimal.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using baht::c::shortest_decimal;
using baht::c::shortest_decimal_room;
using baht::c::detail::shortest_decimal_by_printf;

std::string decimal(double value) {
  std::array<char, shortest_decimal_room> out;
  return {out.data(), shortest_decimal(value, out)};
}

std::string by_printf(double value) {
  std::array<char, shortest_decimal_room> out;
  return {out.data(), shortest_decimal_by_printf(value, out)};
}

TEST(ShortestDecimal, WithoutAnExponent) {
  const struct {
    double value;
    std::string decimal;
  } cases[] = {
      {1e-05, "0.00001"},
      {0.1 + 0.2, "0.30000000000000004"},
      {5.0, "5"},
      {-0.0, "-0"},
      {0.0, "0"},
      {100.0, "100"},
      {1e14, "100000000000000"},
      {2.675, "2.675"},
      {-21.5, "-21.5"},
      {999999999999999.875, "999999999999999.9"},
      {5e-324, "0." + std::string(323, '0') + "5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decimal(c.value), c.decimal);
    EXPECT_EQ(by_printf(c.value), c.decimal);
  }
}

// Random doubles of every magnitude below 10^15, and every power of two there, where
// the nearest decimal of a length may miss: the two ways agree, and the text gives
// the double back.
TEST(ShortestDecimal, TheFallbackWritesWhatTheStandardLibraryWrites) {
  std::mt19937_64 random(20261225);
  std::vector<double> values;
  for (int exponent = -1074; exponent < 50; ++exponent) values.push_back(std::ldexp(1.0, exponent));
  while (values.size() < 200000) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value) && std::fabs(value) < 1e15) values.push_back(value);
  }
  for (int k = 0; k < 100000; ++k) {
    values.push_back(static_cast<double>(random() % 100000000000000000) / 100);
  }
  for (const double value : values) {
    const std::string text = decimal(value);
    ASSERT_EQ(by_printf(value), text) << std::hexfloat << value;
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
  }
}

}  // namespace
