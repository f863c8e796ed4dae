#pragma once

// The spreadsheet functions as the Function Wizard lists them: each one's name in
// formulas, its description and its arguments', in English and in Thai (Calc asks in
// the language of its interface). The programmatic names are the methods of
// XFunctions.idl, by which documents store the formulas.
//
// The names in formulas are the same in both languages, as Calc's own functions'
// are under a Thai interface (BAHTTEXT stays BAHTTEXT), so that a formula typed from
// any example works in either.

#include <array>
#include <cstddef>
#include <string_view>

#include "cell_readings.h"

namespace baht::calc {

struct Texts {
  std::string_view english;
  std::string_view thai;

  [[nodiscard]] constexpr std::string_view in(Language language) const {
    return language == Language::thai ? thai : english;
  }
};

struct ArgumentTexts {
  Texts name;
  Texts description;
};

struct FunctionTexts {
  std::string_view programmatic;  // the method, stored in documents: never changes
  std::string_view display;       // the name typed in formulas
  Texts description;
  std::size_t argument_count;
  std::array<ArgumentTexts, 2> arguments;
};

// The category the functions are listed under, beside BAHTTEXT.
inline constexpr std::string_view category = "Text";
inline constexpr Texts category_name{"Text", "ข้อความ"};

inline constexpr auto function_texts = std::to_array<FunctionTexts>({
    {"bahtWords",
     "BAHTWORDS",
     {"Writes an amount of money in words, exact to the satang: a number, or a text that is "
      "all of it an amount in figures, in the style chosen (by default BAHTTEXT's words).",
      "เขียนจำนวนเงินเป็นคำ ตรงทุกสตางค์ จากตัวเลข หรือจากข้อความที่เป็นจำนวนเงินทั้งข้อความ "
      "ตามรูปแบบที่เลือก (ค่าเริ่มต้นคือคำแบบเดียวกับ BAHTTEXT)"},
     2,
     {{{{"amount", "จำนวนเงิน"},
        {"The amount: a number, a text of figures such as 1,250.50, or a range in an array "
         "formula.",
         "จำนวนเงิน: ตัวเลข ข้อความตัวเลขเช่น 1,250.50 หรือช่วงเซลล์ในสูตรอาร์เรย์"}},
       {{"style", "รูปแบบ"},
        {"How the words are written: \"spreadsheet\" (the default: BAHTTEXT's words), "
         "\"document\" (ถ้วน after whole baht), \"shown\" (as spoken) or \"english\".",
         "รูปแบบการเขียน: \"spreadsheet\" (ค่าเริ่มต้น: คำแบบ BAHTTEXT) \"document\" "
         "(มีถ้วนหลังจำนวนบาทเต็ม) \"shown\" (อย่างที่อ่านออกเสียง) หรือ \"english\" "
         "(ภาษาอังกฤษ)"}}}}},
    {"bahtValue",
     "BAHTVALUE",
     {"The amount that a text of Thai words says, as a number: หนึ่งร้อยเอ็ดบาทถ้วน is 101.",
      "จำนวนเงินที่ข้อความคำภาษาไทยระบุ เป็นตัวเลข: หนึ่งร้อยเอ็ดบาทถ้วน คือ 101"},
     1,
     {{{{"words", "คำ"},
        {"The amount in Thai words, as any style writes it or as people write it by hand, "
         "or a range in an array formula.",
         "จำนวนเงินที่เขียนเป็นคำภาษาไทย ตามรูปแบบใดก็ได้ หรืออย่างที่คนเขียนเอง "
         "หรือช่วงเซลล์ในสูตรอาร์เรย์"}}}}},
    {"bahtCheck",
     "BAHTCHECK",
     {"TRUE where the words say the same amount as the figures; FALSE where they do not, or "
      "where either has no reading.",
      "TRUE เมื่อคำระบุจำนวนเงินเท่ากับตัวเลข FALSE เมื่อไม่เท่ากัน "
      "หรือเมื่ออ่านด้านใดด้านหนึ่งไม่ได้"},
     2,
     {{{{"figures", "ตัวเลข"},
        {"The amount in figures: a number, or a text that is all of it an amount.",
         "จำนวนเงินเป็นตัวเลข: ตัวเลข หรือข้อความที่เป็นจำนวนเงินทั้งข้อความ"}},
       {{"words", "คำ"}, {"The same amount in Thai words.", "จำนวนเงินเดียวกันที่เขียนเป็นคำภาษาไทย"}}}}},
    {"bahtReason",
     "BAHTREASON",
     {"Why a value has no reading, in the language of the interface; the empty text where "
      "it has one.",
      "เหตุที่อ่านค่าไม่ได้ เป็นภาษาของหน้าจอ หรือข้อความว่างเมื่ออ่านได้"},
     2,
     {{{{"value", "ค่า"},
        {"The value: an amount in figures or in words, or a range in an array formula.",
         "ค่า: จำนวนเงินที่เป็นตัวเลขหรือเป็นคำ หรือช่วงเซลล์ในสูตรอาร์เรย์"}},
       {{"reading", "การอ่าน"},
        {"How the value is read: a style, as BAHTWORDS writes it (by default "
         "\"spreadsheet\"), or \"words\", as BAHTVALUE reads it.",
         "วิธีอ่านค่า: รูปแบบตามที่ BAHTWORDS เขียน (ค่าเริ่มต้น \"spreadsheet\") "
         "หรือ \"words\" ตามที่ BAHTVALUE อ่าน"}}}}},
});

}  // namespace baht::calc
