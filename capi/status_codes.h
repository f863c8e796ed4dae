#pragma once

// The statuses of the C interface: which of the engine's reasons each stands for, and
// what it says in English and in Thai. A new reason of the engine is one row here and
// its value in baht.h; the build stops until it has them.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "baht/baht.h"
#include "baht/no_amount.h"
#include "baht/no_reading.h"

namespace baht::c {

struct StatusRow {
  baht_status status;
  std::optional<NoReading> figures;  // the engine's reason for figures it stands for
  std::optional<NoAmount> words;     // and for words
  std::string_view english;          // empty where the engine's reason says it
  std::string_view thai;
};

inline constexpr auto status_rows = std::to_array<StatusRow>({
    {BAHT_OK, NoReading::none, NoAmount::none, "not an error", "ไม่มีข้อผิดพลาด"},
    // Figures that read as nothing are NoReading::none with no text.
    {BAHT_NOTHING,
     {},
     NoAmount::nothing,
     "nothing to read: the text is empty or blank",
     "ไม่มีอะไรให้อ่าน: ข้อความว่างหรือมีแต่ช่องว่าง"},
    {BAHT_INVALID, NoReading::invalid, {}, {}, "จำนวนเงินไม่ถูกต้อง: ติดลบ หรือจำนวนบาทไม่เป็นจำนวนเต็ม"},
    {BAHT_TOO_LARGE,
     NoReading::too_large,
     NoAmount::too_large,
     {},
     "จำนวนเงินมากเกินไป: ตั้งแต่ 10^15 บาทขึ้นไป"},
    {BAHT_NO_DIGIT, NoReading::no_digit, {}, {}, "ไม่ใช่จำนวนเงิน: ไม่มีตัวเลข"},
    {BAHT_NOT_WHOLE, NoReading::not_whole, {}, {}, "ไม่ใช่จำนวนเงินทั้งข้อความ"},
    {BAHT_NO_START, NoReading::no_start, {}, {}, "ไม่ได้ขึ้นต้นด้วยจำนวนเงิน"},
    {BAHT_NOT_A_NUMBER, {}, {}, "not a number (NaN)", "ไม่ใช่ตัวเลข (NaN)"},
    {BAHT_INFINITE, {}, {}, "infinite: not an amount", "ค่าอนันต์: ไม่ใช่จำนวนเงิน"},
    {BAHT_FIGURES, {}, NoAmount::figures, {}, "ไม่ใช่จำนวนเงินที่เขียนเป็นคำ: มีตัวเลข"},
    {BAHT_UNKNOWN_WORD, {}, NoAmount::unknown_word, {}, "มีคำที่ไม่ใช่คำของจำนวนเงิน"},
    {BAHT_OUT_OF_PLACE, {}, NoAmount::out_of_place, {}, "คำอยู่ผิดตำแหน่ง"},
    {BAHT_UNFINISHED, {}, NoAmount::unfinished, {}, "ข้อความจบก่อนจำนวนเงินจะครบ"},
    {BAHT_SATANG_TOO_LARGE, {}, NoAmount::satang_too_large, {}, "สตางค์ตั้งแต่ 100 ขึ้นไป"},
    {BAHT_SATANG_BEFORE_BAHT, {}, NoAmount::satang_before_baht, {}, "สตางค์อยู่ก่อนบาท"},
    {BAHT_AFTER_THE_END, {}, NoAmount::after_the_end, {}, "มีข้อความต่อจากหน่วยสุดท้ายของจำนวนเงิน"},
    {BAHT_ERROR_BUFFER,
     {},
     {},
     "the buffer is too small for the answer",
     "บัฟเฟอร์เล็กเกินไปสำหรับคำตอบ"},
    {BAHT_ERROR_ARGUMENT,
     {},
     {},
     "an argument is not valid: a null pointer with a size, an unknown style, strictness or "
     "language, or a struct_size too small",
     "อาร์กิวเมนต์ไม่ถูกต้อง: ตัวชี้ว่างที่มีขนาด รูปแบบ ความเข้มงวดหรือภาษาที่ไม่รู้จัก "
     "หรือ struct_size เล็กเกินไป"},
});

namespace detail {

// The row standing for each of the engine's reasons, by the reason's value.
template <class Reason, std::size_t count>
constexpr std::array<std::size_t, count> rows_by_reason(std::optional<Reason> StatusRow::*reason) {
  std::array<std::size_t, count> rows{};
  for (std::size_t row = 0; row < status_rows.size(); ++row) {
    if (const auto why = status_rows[row].*reason) rows[static_cast<std::size_t>(*why)] = row;
  }
  return rows;
}

template <class Reason, std::size_t count>
constexpr bool each_reason_once(std::optional<Reason> StatusRow::*reason) {
  std::array<int, count> rows{};
  for (const StatusRow& row : status_rows) {
    if (const auto why = row.*reason) ++rows[static_cast<std::size_t>(*why)];
  }
  for (const int found : rows) {
    if (found != 1) return false;
  }
  return true;
}

constexpr bool statuses_distinct() {
  for (std::size_t i = 0; i < status_rows.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (status_rows[i].status == status_rows[j].status) return false;
    }
  }
  return true;
}

static_assert(each_reason_once<NoReading, no_reading_texts.size()>(&StatusRow::figures),
              "every NoReading needs exactly one row in status_rows");
static_assert(each_reason_once<NoAmount, no_amount_texts.size()>(&StatusRow::words),
              "every NoAmount needs exactly one row in status_rows");
static_assert(statuses_distinct());

inline constexpr auto figures_rows =
    rows_by_reason<NoReading, no_reading_texts.size()>(&StatusRow::figures);
inline constexpr auto words_rows =
    rows_by_reason<NoAmount, no_amount_texts.size()>(&StatusRow::words);

}  // namespace detail

[[nodiscard]] constexpr baht_status status_of(NoReading why) {
  return status_rows[detail::figures_rows[static_cast<std::size_t>(why)]].status;
}

[[nodiscard]] constexpr baht_status status_of(NoAmount why) {
  return status_rows[detail::words_rows[static_cast<std::size_t>(why)]].status;
}

// What `status` says in `language`, NUL-terminated; for a value that is no status, a
// text saying so.
[[nodiscard]] const char* status_text(int status, baht_language language);

}  // namespace baht::c
