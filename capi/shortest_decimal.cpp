#include "shortest_decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace baht::c {
namespace {

template <class Float>
concept has_floating_to_chars = requires(char* at, Float value) {
  std::to_chars(at, at, value, std::chars_format::fixed);
};

// Significant digits and the power of ten of the first: 1.25e-3 is "125", -3.
struct Digits {
  std::array<char, 17> digits{};
  int count = 0;
  int exponent = 0;
};

// The digits of printf's %.*e text of a positive value, whatever the locale's point.
Digits digits_of(const char* text) {
  Digits found;
  const char* c = text;
  for (; *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9') found.digits[static_cast<std::size_t>(found.count++)] = *c;
  }
  found.exponent = std::atoi(c + 1);
  return found;
}

// `digits` with one more unit in its last place; for 999 that is 100 of the next
// power of ten.
Digits next_up(Digits digits) {
  for (int i = digits.count - 1; i >= 0; --i) {
    char& digit = digits.digits[static_cast<std::size_t>(i)];
    if (digit != '9') {
      ++digit;
      return digits;
    }
    digit = '0';
  }
  digits.digits[0] = '1';
  ++digits.exponent;
  return digits;
}

// `digits` as printf's %e writes them, with the locale's point, for strtod.
void write_scientific(const Digits& digits, char point, std::span<char, 32> out) {
  std::size_t at = 0;
  out[at++] = digits.digits[0];
  if (digits.count > 1) out[at++] = point;
  for (int i = 1; i < digits.count; ++i) out[at++] = digits.digits[static_cast<std::size_t>(i)];
  std::snprintf(out.data() + at, out.size() - at, "e%d", digits.exponent);
}

std::size_t write_fixed(bool negative, const Digits& digits,
                        std::span<char, shortest_decimal_room> out) {
  std::size_t at = 0;
  if (negative) out[at++] = '-';
  // Trailing zeros are no significant digits.
  int count = digits.count;
  while (count > 1 && digits.digits[static_cast<std::size_t>(count - 1)] == '0') --count;
  const int whole = digits.exponent + 1;  // the digits before the point
  if (whole <= 0) {
    out[at++] = '0';
    out[at++] = '.';
    for (int i = 0; i < -whole; ++i) out[at++] = '0';
    for (int i = 0; i < count; ++i) out[at++] = digits.digits[static_cast<std::size_t>(i)];
    return at;
  }
  for (int i = 0; i < whole; ++i) {
    out[at++] = i < count ? digits.digits[static_cast<std::size_t>(i)] : '0';
  }
  if (count > whole) {
    out[at++] = '.';
    for (int i = whole; i < count; ++i) out[at++] = digits.digits[static_cast<std::size_t>(i)];
  }
  return at;
}

template <class Float>
std::size_t shortest_decimal_of(Float value, std::span<char, shortest_decimal_room> out) {
  if constexpr (has_floating_to_chars<Float>) {
    const auto written =
        std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::fixed);
    return static_cast<std::size_t>(written.ptr - out.data());
  } else {
    return detail::shortest_decimal_by_printf(value, out);
  }
}

}  // namespace

std::size_t shortest_decimal(double value, std::span<char, shortest_decimal_room> out) {
  return shortest_decimal_of(value, out);
}

namespace detail {

std::size_t shortest_decimal_by_printf(double value, std::span<char, shortest_decimal_room> out) {
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return write_fixed(negative, Digits{{'0'}, 1, 0}, out);
  // Below a power of two the doubles lie twice as close as above it, so that there the
  // nearest decimal of some length may miss while the next one up gives the value back.
  int binary_exponent = 0;
  const bool power_of_two = std::frexp(magnitude, &binary_exponent) == 0.5;
  std::array<char, 32> text{};
  // Seventeen significant digits always give a double back.
  constexpr int enough = 17;
  for (int precision = 1;; ++precision) {
    std::snprintf(text.data(), text.size(), "%.*e", precision - 1, magnitude);
    const Digits nearest = digits_of(text.data());
    if (precision == enough || std::strtod(text.data(), nullptr) == magnitude) {
      return write_fixed(negative, nearest, out);
    }
    if (power_of_two) {
      const Digits up = next_up(nearest);
      write_scientific(up, text[1], text);
      if (std::strtod(text.data(), nullptr) == magnitude) return write_fixed(negative, up, out);
    }
  }
}

}  // namespace detail
}  // namespace baht::c
