// SPDX-License-Identifier: MIT
#pragma once

// Why a text written in Thai words says no amount, and what is said of each reason.

#include "baht/requires_cxx20.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "baht/rows_in_order.h"

namespace baht {

enum class NoAmount : std::uint8_t {
  none,
  nothing,       // no words at all: empty, or blanks alone
  figures,       // a digit, Thai or Arabic: the text is figures, not words
  unknown_word,  // text that is none of the words of an amount
  out_of_place,  // a word that cannot follow the ones before it: สิบร้อย, สองสิบ
  unfinished,  // the text ends where the amount needs more: ลบ, ยี่, ห้าบาทห้าสิบ
  satang_too_large,  // 100 satang or more: หนึ่งร้อยสตางค์
  satang_before_baht,  // satang words before the baht: ห้าสิบสตางค์ห้าบาท
  too_large,      // 10^15 baht or more
  after_the_end,  // text after the amount's last unit: หนึ่งบาทถ้วนสอง
};

// What the program says of one reason, wherever it says it.
struct NoAmountTexts {
  NoAmount why;
  std::u16string_view message;  // shown in place of the amount's figures
  std::string_view reason;      // in English, for diagnostics
  std::string_view json;        // the value of "error" in JSON, as it is written there
};

// One row per reason, in the order of the enum. The messages are those of amounts in
// figures: a text in words that says no amount is not a valid amount either.
inline constexpr std::array<NoAmountTexts, 10> no_amount_texts{{
    {NoAmount::none, u"", "", "null"},
    {NoAmount::nothing, u"", "no words", "null"},
    {NoAmount::figures, u"จำนวนเงินไม่ถูกต้อง", "not words: it has a digit", R"("figures")"},
    {NoAmount::unknown_word, u"จำนวนเงินไม่ถูกต้อง", "not a word of an amount", R"("unknown_word")"},
    {NoAmount::out_of_place, u"จำนวนเงินไม่ถูกต้อง", "a word out of place", R"("out_of_place")"},
    {NoAmount::unfinished, u"จำนวนเงินไม่ถูกต้อง", "the words end before the amount does",
     R"("unfinished")"},
    {NoAmount::satang_too_large, u"จำนวนเงินไม่ถูกต้อง", "100 satang or more", R"("satang_too_large")"},
    {NoAmount::satang_before_baht, u"จำนวนเงินไม่ถูกต้อง", "satang before the baht",
     R"("satang_before_baht")"},
    {NoAmount::too_large, u"จำนวนเงินมากเกินไป", "too large: 10^15 baht or more", R"("too_large")"},
    {NoAmount::after_the_end, u"จำนวนเงินไม่ถูกต้อง", "text after the amount's last unit",
     R"("after_the_end")"},
}};

constexpr const NoAmountTexts& texts_of(NoAmount why) {
  return no_amount_texts[static_cast<std::size_t>(why)];
}

static_assert(detail::rows_in_enum_order<&NoAmountTexts::why>(no_amount_texts));

// The message shown in place of the figures of a text that says no amount.
[[nodiscard]] constexpr std::u16string_view message(NoAmount why) {
  return texts_of(why).message;
}

// The same reason in English, for diagnostics.
[[nodiscard]] constexpr std::string_view reason(NoAmount why) {
  return texts_of(why).reason;
}

}  // namespace baht
