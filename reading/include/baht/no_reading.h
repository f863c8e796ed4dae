// SPDX-License-Identifier: MIT
#pragma once

// Why an amount or a number has no reading, and what is said of each reason.

#include "baht/requires_cxx20.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "baht/rows_in_order.h"

namespace baht {

enum class NoReading : std::uint8_t {
  none,
  invalid,    // negative, or not a whole number
  too_large,  // 10^15 or more, or beyond a double
  no_digit,   // no digit at all: not an amount (abc, file.txt, -)
  not_whole,  // read strictly, more than an amount: 12abc, 1,5, 1.2.3
  no_start,   // what it starts with cannot start an amount: abc, (5.00), $5
};

// What the program says of one reason, wherever it says it.
struct NoReadingTexts {
  NoReading why;
  std::u16string_view message;  // shown in place of the reading
  std::string_view reason;      // in English, for diagnostics
  std::string_view json;        // the value of "error" in JSON, as it is written there
};

// One row per reason, in the order of the enum.
inline constexpr auto no_reading_texts = std::to_array<NoReadingTexts>({
    {NoReading::none, u"", "", "null"},
    {NoReading::invalid, u"จำนวนเงินไม่ถูกต้อง",  // the amount is not valid
     "not a valid amount: negative, or not a whole number of baht", R"("invalid")"},
    {NoReading::too_large, u"จำนวนเงินมากเกินไป",  // the amount is too large
     "too large: 10^15 baht or more", R"("too_large")"},
    {NoReading::no_digit, u"จำนวนเงินไม่ถูกต้อง", "not an amount: it has no digit", R"("no_digit")"},
    // Where the amount stops is told beside it: not an amount after "12": "abc".
    {NoReading::not_whole, u"จำนวนเงินไม่ถูกต้อง", "not an amount", R"("not_whole")"},
    // The character it starts with is told beside it: does not start with an amount: "$".
    {NoReading::no_start, u"จำนวนเงินไม่ถูกต้อง", "does not start with an amount", R"("no_start")"},
});

constexpr const NoReadingTexts& texts_of(NoReading why) {
  return no_reading_texts[static_cast<std::size_t>(why)];
}

static_assert(detail::rows_in_enum_order<&NoReadingTexts::why>(no_reading_texts));

// The message shown in place of the reading of an amount that has none.
[[nodiscard]] constexpr std::u16string_view message(NoReading why) {
  return texts_of(why).message;
}

// The same reason in English, for diagnostics.
[[nodiscard]] constexpr std::string_view reason(NoReading why) {
  return texts_of(why).reason;
}

}  // namespace baht
