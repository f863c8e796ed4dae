// SPDX-License-Identifier: MIT
#pragma once

// The ways the text of a reading can be written. A style changes only the text: the
// spoken words, and so the clips played, are the program's reading in every style.
// A new style is a value here, its row in style_texts, and its writer: its row in the
// engine's table of writers (writer.h), which says how its Thai words are written, or a
// writer of its own as the English style has.

#include "baht/requires_cxx20.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "baht/rows_in_order.h"

namespace baht {

enum class Style : std::uint8_t {
  // As the window shows it: ยี่สิบเอ็ดบาท, หนึ่งร้อยเอ็ดบาท.
  shown,
  // As cheques, invoices and contracts write it: ถ้วน ("exactly") after a whole number
  // of baht, หนึ่งร้อยเอ็ดบาทถ้วน; an amount with satang is written as shown.
  document,
  // As spreadsheets' BAHTTEXT function writes it: the document style with หนึ่ง for a
  // final one after every place but the tens (หนึ่งร้อยหนึ่งบาทถ้วน, สิบเอ็ดบาทถ้วน), and
  // a negative amount read with ลบ ("minus") before it where the other styles have no
  // reading.
  spreadsheet,
  // In English words, as bilingual documents write amounts beside the Thai: Title Case,
  // the tens hyphenated, no "and" within a number, Baht, "and" before the Satang, and
  // Only after a whole number of baht: One Hundred One Baht Only, Twenty-One Baht and
  // Fifty Satang, Twenty-Five Satang. A negative amount is read with Minus before it,
  // as the spreadsheet style reads one. The words spoken stay the Thai reading's.
  english,
};

// What the program says of one style, wherever it says it.
struct StyleTexts {
  Style style;
  std::string_view name;         // what the command line calls it
  std::string_view description;  // in English, for the command line's help
};

// One row per style, in the order of the enum.
inline constexpr auto style_texts = std::to_array<StyleTexts>({
    {Style::shown, "shown", "as the window shows it (the default)"},
    {Style::document, "document",
     "with ถ้วน after a whole number of baht, as cheques and invoices write amounts"},
    {Style::spreadsheet, "spreadsheet",
     "as spreadsheets' BAHTTEXT writes it: the document style with หนึ่ง for a final one "
     "but after a ten, and a negative amount read with ลบ before it"},
    {Style::english, "english",
     "in English words, as bilingual documents write amounts: One Hundred One Baht Only, "
     "Twenty-One Baht and Fifty Satang, a negative amount with Minus before it"},
});

static_assert(detail::rows_in_enum_order<&StyleTexts::style>(style_texts));

}  // namespace baht
