// What the spreadsheet functions give for one cell, without LibreOffice: which
// reading each kind of cell gets, and the reasons with where a text stops being read.
// The same functions are tested in a real Calc by functions_test.py.

#include "cell_readings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "baht/baht.h"

namespace baht::calc {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

TEST(CellReadings, StylesAreNamedAsTheCommandLineNamesThemInAnyCase) {
  EXPECT_EQ(style_named("spreadsheet"), BAHT_STYLE_SPREADSHEET);
  EXPECT_EQ(style_named("Document"), BAHT_STYLE_DOCUMENT);
  EXPECT_EQ(style_named("SHOWN"), BAHT_STYLE_SHOWN);
  EXPECT_EQ(style_named("english"), BAHT_STYLE_ENGLISH);
  for (const std::string_view other : {""sv, "words"sv, "english "sv, "engl"sv, "thai"sv}) {
    EXPECT_EQ(style_named(other), std::nullopt) << other;
  }
}

struct WordsCase {
  const char* what;
  Cell amount;
  int style;
  Result expected;
};

TEST(CellReadings, ANumberIsReadAsItsCellShowsItAndATextOnlyWhenAllOfItIsAnAmount) {
  const std::vector<WordsCase> cases = {
      {"a number", 21.5, BAHT_STYLE_SPREADSHEET, "ยี่สิบเอ็ดบาทห้าสิบสตางค์"s},
      {"1e-05, zero baht", 1e-05, BAHT_STYLE_SPREADSHEET, "ศูนย์บาทถ้วน"s},
      {"half a satang, up", 0.125, BAHT_STYLE_SHOWN, "สิบสามสตางค์"s},
      {"negative, in words", -5.0, BAHT_STYLE_ENGLISH, "Minus Five Baht Only"s},
      {"negative, without", -5.0, BAHT_STYLE_DOCUMENT, NoResult{BAHT_INVALID}},
      {"10^15", 1e15, BAHT_STYLE_SPREADSHEET, NoResult{BAHT_TOO_LARGE}},
      {"a text of figures", "1,250.50"sv, BAHT_STYLE_DOCUMENT, "หนึ่งพันสองร้อยห้าสิบบาทห้าสิบสตางค์"s},
      {"a text with more", "12abc"sv, BAHT_STYLE_SPREADSHEET, NoResult{BAHT_NOT_WHOLE}},
      {"words are not figures", "ห้าบาท"sv, BAHT_STYLE_SPREADSHEET, NoResult{BAHT_NO_START}},
      {"the empty text", ""sv, BAHT_STYLE_SPREADSHEET, ""s},
      {"blanks", "  "sv, BAHT_STYLE_ENGLISH, ""s},
      {"nothing", std::monostate{}, BAHT_STYLE_SPREADSHEET, ""s},
  };
  for (const WordsCase& c : cases) EXPECT_EQ(words_of(c.amount, c.style), c.expected) << c.what;
}

TEST(CellReadings, WordsGiveTheirAmountAsANumber) {
  EXPECT_EQ(value_of("หนึ่งร้อยเอ็ดบาทถ้วน"sv), Result(101.0));
  EXPECT_EQ(value_of("ลบห้าสิบสตางค์"sv), Result(-0.5));
  EXPECT_EQ(value_of("ล้านห้าแสนบาท"sv), Result(1500000.0));
  EXPECT_EQ(
      value_of("เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทหนึ่งสตางค์"sv),
      Result(999999999999.01));
  // Zero is a number without a sign, as a cell shows it.
  const Result zero = value_of("ลบศูนย์บาทถ้วน"sv);
  ASSERT_TRUE(std::holds_alternative<double>(zero));
  EXPECT_FALSE(std::signbit(std::get<double>(zero)));
  EXPECT_EQ(value_of("  "sv), Result(""s));
  EXPECT_EQ(value_of(std::monostate{}), Result(""s));
  EXPECT_EQ(value_of(5.0), Result(NoResult{BAHT_FIGURES}));
  EXPECT_EQ(value_of("5 บาท"sv), Result(NoResult{BAHT_FIGURES}));
  EXPECT_EQ(value_of("สองสิบบาท"sv), Result(NoResult{BAHT_OUT_OF_PLACE}));
}

TEST(CellReadings, FiguresAndWordsAgreeWhenBothReadAsTheSameAmount) {
  EXPECT_TRUE(same_amount(21.5, "ยี่สิบเอ็ดบาทห้าสิบสตางค์"sv));
  EXPECT_TRUE(same_amount("1,001.00"sv, "หนึ่งพันหนึ่งบาทถ้วน"sv));
  EXPECT_TRUE(same_amount(-5.0, "ลบห้าบาท"sv));
  EXPECT_TRUE(same_amount(0.0, "ลบศูนย์บาทถ้วน"sv));
  // A number is checked by its figures rounded to the satang, as its reading is.
  EXPECT_TRUE(same_amount(2.675, "สองบาทหกสิบแปดสตางค์"sv));
  EXPECT_FALSE(same_amount(101.0, "หนึ่งพันหนึ่งบาทถ้วน"sv));
  EXPECT_FALSE(same_amount("101abc"sv, "หนึ่งร้อยเอ็ดบาท"sv));  // figures read strictly
  EXPECT_FALSE(same_amount(101.0, "หนึ่งร้อยเอ็ดบาทครับ"sv));
  EXPECT_FALSE(same_amount(1e15, "หนึ่งพันล้านล้านบาท"sv));
  EXPECT_FALSE(same_amount(101.0, 101.0));
  EXPECT_FALSE(same_amount(std::monostate{}, "ศูนย์บาท"sv));
  EXPECT_FALSE(same_amount(""sv, ""sv));
}

struct ReasonCase {
  const char* what;
  Cell value;
  int reading;
  std::string english;
  std::string thai;
};

TEST(CellReadings, AReasonSaysWhereTheTextStopsBeingReadInEitherLanguage) {
  const std::vector<ReasonCase> cases = {
      {"more than an amount", "12abc"sv, BAHT_STYLE_SPREADSHEET,
       R"(not an amount after "12": "abc")", R"(ไม่ใช่จำนวนเงินทั้งข้อความ: ต่อจาก "12" มี "abc")"},
      {"no start", "฿ $5"sv, BAHT_STYLE_DOCUMENT, R"(does not start with an amount: "$")",
       R"(ไม่ได้ขึ้นต้นด้วยจำนวนเงิน: "$")"},
      {"a Thai character", "ห้าบาท"sv, BAHT_STYLE_SPREADSHEET,
       R"(does not start with an amount: "ห")", R"(ไม่ได้ขึ้นต้นด้วยจำนวนเงิน: "ห")"},
      {"a word out of place", "สองสิบ"sv, reading_as_words,
       R"(a word out of place: "สิบ" at character 4)", R"(คำอยู่ผิดตำแหน่ง: "สิบ" ที่อักขระที่ 4)"},
      {"figures among words", "5 บาท"sv, reading_as_words,
       R"(not words: it has a digit: "5" at character 1)",
       R"(ไม่ใช่จำนวนเงินที่เขียนเป็นคำ: มีตัวเลข: "5" ที่อักขระที่ 1)"},
      {"unfinished, no word to show", "ยี่"sv, reading_as_words,
       "the words end before the amount does", "ข้อความจบก่อนจำนวนเงินจะครบ"},
      {"a number, negative", -5.0, BAHT_STYLE_SHOWN,
       "not a valid amount: negative, or not a whole number of baht",
       "จำนวนเงินไม่ถูกต้อง: ติดลบ หรือจำนวนบาทไม่เป็นจำนวนเต็ม"},
      {"a number, as words", 5.0, reading_as_words, "not words: it has a digit",
       "ไม่ใช่จำนวนเงินที่เขียนเป็นคำ: มีตัวเลข"},
      {"a long text, cut", "1111111111222222222233333333334444444444x"sv, BAHT_STYLE_SPREADSHEET,
       R"(not an amount after "1111111111222222222233333333334444444444": "x")",
       R"(ไม่ใช่จำนวนเงินทั้งข้อความ: ต่อจาก "1111111111222222222233333333334444444444" มี "x")"},
      {"a longer text, cut", "11111111112222222222333333333344444444445x"sv, BAHT_STYLE_SPREADSHEET,
       R"(not an amount after "1111111111222222222233333333334444444444…": "x")",
       R"(ไม่ใช่จำนวนเงินทั้งข้อความ: ต่อจาก "1111111111222222222233333333334444444444…" มี "x")"},
      {"read", 21.5, BAHT_STYLE_SPREADSHEET, "", ""},
      {"read as words", "ห้าบาท"sv, reading_as_words, "", ""},
      {"nothing", "   "sv, BAHT_STYLE_SPREADSHEET, "", ""},
      {"nothing, as words", std::monostate{}, reading_as_words, "", ""},
  };
  for (const ReasonCase& c : cases) {
    EXPECT_EQ(reason_of(c.value, c.reading, Language::english), c.english) << c.what;
    EXPECT_EQ(reason_of(c.value, c.reading, Language::thai), c.thai) << c.what;
  }
}

}  // namespace
}  // namespace baht::calc
