// The functions of baht.h that read an amount in figures: from text, a double or a
// count of satang.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "baht/baht.h"
#include "c_values.h"
#include "readers.h"
#include "shortest_decimal.h"

namespace baht::c {
namespace {

// The caller's output arguments as the header allows them.
bool output_given(const char* out, std::size_t out_size, const baht_reading* reading) {
  return given(out, out_size) && usable(reading);
}

// 10^15 baht, the least amount too large to read.
constexpr std::int64_t too_many_baht = [] {
  std::int64_t baht = 1;
  for (std::size_t digit = 0; digit < ExactAmount::max_digits; ++digit) baht *= 10;
  return baht;
}();
constexpr std::int64_t satang_per_baht = 100;

}  // namespace
}  // namespace baht::c

using namespace baht;
using namespace baht::c;

baht_status baht_read_text(const char* text, size_t text_size, int style, int strictness, char* out,
                           size_t out_size, baht_reading* reading) {
  return guarded([&] {
    const auto read_style = style_of(style);
    const auto read_strictness = strictness_of(strictness);
    if (!given(text, text_size) || !output_given(out, out_size, reading) || !read_style ||
        !read_strictness) {
      return BAHT_ERROR_ARGUMENT;
    }
    return answer_figures(view(text, text_size), *read_style, *read_strictness, out, out_size,
                          *reading);
  });
}

baht_status baht_read_double(double value, int style, char* out, size_t out_size,
                             baht_reading* reading) {
  return guarded([&] {
    const auto read_style = style_of(style);
    if (!output_given(out, out_size, reading) || !read_style) return BAHT_ERROR_ARGUMENT;
    if (std::isnan(value)) return refuse(BAHT_NOT_A_NUMBER, out, out_size, *reading);
    if (std::isinf(value)) return refuse(BAHT_INFINITE, out, out_size, *reading);
    if (!(std::fabs(value) < static_cast<double>(too_many_baht))) {
      return refuse(BAHT_TOO_LARGE, out, out_size, *reading);
    }
    std::array<char, shortest_decimal_room> figures;
    const std::size_t length = shortest_decimal(value, figures);
    return answer_figures({figures.data(), length}, *read_style, Strictness::lenient, out, out_size,
                          *reading);
  });
}

baht_status baht_read_satang(int64_t satang, int style, char* out, size_t out_size,
                             baht_reading* reading) {
  return guarded([&] {
    const auto read_style = style_of(style);
    if (!output_given(out, out_size, reading) || !read_style) return BAHT_ERROR_ARGUMENT;
    constexpr std::int64_t too_many = too_many_baht * satang_per_baht;
    if (satang <= -too_many || satang >= too_many) {
      return refuse(BAHT_TOO_LARGE, out, out_size, *reading);
    }
    // The sign, fifteen digits of baht, the point and two of satang.
    std::array<char, 1 + ExactAmount::max_digits + 3> figures;
    char* end = figures.data();
    if (satang < 0) *end++ = '-';
    const std::int64_t magnitude = satang < 0 ? -satang : satang;
    end = std::to_chars(end, figures.data() + figures.size(), magnitude / satang_per_baht).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + magnitude % satang_per_baht / 10);
    *end++ = static_cast<char>('0' + magnitude % 10);
    const std::size_t length = static_cast<std::size_t>(end - figures.data());
    return answer_figures({figures.data(), length}, *read_style, Strictness::lenient, out, out_size,
                          *reading);
  });
}
