// Strict reading: a text is read only when all of it is an amount, and otherwise has
// no reading, with where the amount stops. Read leniently, the same texts read as the
// amount box reads them.

#include <gtest/gtest.h>

#include <string>

#include "baht/amount.h"
#include "test_text.h"

namespace baht {
namespace {

struct Strict {
  std::u16string_view typed;
  NoReading why;             // read strictly
  std::size_t end;           // amountend: where the amount stops
  std::string_view lenient;  // what is shown without strictness
};

constexpr std::string_view twelve = "สิบสองบาท";
constexpr std::string_view one = "หนึ่งบาท";
constexpr std::string_view thousand = "หนึ่งพันบาท";
constexpr std::string_view not_valid = "จำนวนเงินไม่ถูกต้อง";  // the message shown

void expect_strict(const Strict& c) {
  const std::string typed8 = utf8(c.typed);
  SpokenWords words;
  std::u16string text;
  EXPECT_EQ(readamount(c.typed, words, text, Style::shown, Strictness::strict), c.why) << typed8;
  EXPECT_EQ(amountend(c.typed), c.end) << typed8;
  // The UTF-8 form stops at the same character, counted in bytes.
  EXPECT_EQ(amountend(typed8), utf8(c.typed.substr(0, c.end)).size()) << typed8;
  if (c.why == NoReading::not_whole) {
    EXPECT_EQ(words.wordcount, 0) << typed8;
    EXPECT_EQ(text, message(c.why)) << typed8;
  }
  readamount(c.typed, words, text);
  EXPECT_EQ(utf8(text), c.lenient) << typed8;
  if (c.why != NoReading::not_whole) {
    std::u16string strict_text;
    SpokenWords strict_words;
    readamount(c.typed, strict_words, strict_text, Style::shown, Strictness::strict);
    EXPECT_EQ(strict_text, text) << typed8;
  }
}

// Texts that amounts are mistyped into, which leniently read as something else.
TEST(Strict, RefusesWhatIsNotAllAnAmount) {
  const Strict cases[] = {
      {u"12abc", NoReading::not_whole, 2, twelve},
      {u"1O0", NoReading::not_whole, 1, one},  // a letter O
      {u"0x10", NoReading::not_whole, 1, "ศูนย์บาท"},
      {u"1.2.3", NoReading::not_whole, 3, "หนึ่งบาทยี่สิบสตางค์"},
      {u"1,5", NoReading::not_whole, 1, "สิบห้าบาท"},
      {u"1,0000", NoReading::not_whole, 5, "หนึ่งหมื่นบาท"},
      {u"1000,000", NoReading::not_whole, 4, "หนึ่งล้านบาท"},
      {u"12,34", NoReading::not_whole, 2, "หนึ่งพันสองร้อยสามสิบสี่บาท"},
      {u"1,,000", NoReading::not_whole, 1, thousand},
      {u"1, 000", NoReading::not_whole, 1, thousand},
      {u"1 5", NoReading::not_whole, 2, "สิบห้าบาท"},
      {u"1\t000", NoReading::not_whole, 2, thousand},
      {u"5.", NoReading::not_whole, 1, "ห้าบาท"},
      {u"1..5", NoReading::not_whole, 1, one},
      {u"1.5 0", NoReading::not_whole, 4, "หนึ่งบาทห้าสิบสตางค์"},
      {u"2e3", NoReading::not_whole, 1, "สองพันบาท"},
      {u"12 abc", NoReading::not_whole, 3, twelve},
      {u"5 THB", NoReading::not_whole, 2, "ห้าบาท"},
      {u"5฿฿", NoReading::not_whole, 2, "ห้าบาท"},
      {u"5 บาทถ้วน", NoReading::not_whole, 5, "ห้าบาท"},
      {u"5-", NoReading::not_whole, 1, "ห้าบาท"},
      // No start of them is an amount, but they read leniently.
      {u",5", NoReading::not_whole, 0, "ห้าบาท"},
      {u"&H10", NoReading::not_whole, 0, "สิบหกบาท"},
      {u" ,5", NoReading::not_whole, 0, "ห้าบาท"},
  };
  for (const Strict& c : cases) expect_strict(c);
}

// Texts that are all of them an amount read as they do leniently, and so do those
// of which no start is one and that read as nothing or have no digit.
TEST(Strict, ReadsAmountsAsTheyAreWritten) {
  const Strict cases[] = {
      {u"1,000", NoReading::none, 5, thousand},
      {u"1,250.50", NoReading::none, 8, "หนึ่งพันสองร้อยห้าสิบบาทห้าสิบสตางค์"},
      {u"12,345,678", NoReading::none, 10, "สิบสองล้านสามแสนสี่หมื่นห้าพันหกร้อยเจ็ดสิบแปดบาท"},
      {u"1 000 000", NoReading::none, 9, "หนึ่งล้านบาท"},
      {u"1\u00A0250\u202F000\u2009000", NoReading::none, 13, "หนึ่งพันสองร้อยห้าสิบล้านบาท"},
      {u"1234567", NoReading::none, 7, "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดบาท"},
      {u"007", NoReading::none, 3, "เจ็ดบาท"},
      {u".5", NoReading::none, 2, "ห้าสิบสตางค์"},
      {u"+.5", NoReading::none, 3, "ห้าสิบสตางค์"},
      {u"0.999", NoReading::none, 5, one},
      {u"1.125", NoReading::none, 5, "หนึ่งบาทสิบสามสตางค์"},
      {u"๒๑.๕๐", NoReading::none, 5, "ยี่สิบเอ็ดบาทห้าสิบสตางค์"},
      {u"฿21.50", NoReading::none, 6, "ยี่สิบเอ็ดบาทห้าสิบสตางค์"},
      {u"THB 21.50", NoReading::none, 9, "ยี่สิบเอ็ดบาทห้าสิบสตางค์"},
      {u"thb฿ 1", NoReading::none, 6, one},
      {u"21.50฿", NoReading::none, 6, "ยี่สิบเอ็ดบาทห้าสิบสตางค์"},
      {u" 1,000 บาท \n", NoReading::none, 12, thousand},
      {u"\uFEFF1\u200B000", NoReading::none, 6, thousand},
      {u"1\u2060000", NoReading::none, 5, thousand},
      {u"- 5", NoReading::invalid, 3, not_valid},
      {u"-1,000", NoReading::invalid, 6, not_valid},
      {u"1,000,000,000,000,000", NoReading::too_large, 21, "จำนวนเงินมากเกินไป"},
      {u"", NoReading::none, 0, ""},
      {u" \t\u00A0", NoReading::none, 0, ""},
      {u"abc", NoReading::no_start, 0, not_valid},
      {u"(5.00)", NoReading::no_start, 0, not_valid},
      {u"$5", NoReading::no_start, 0, not_valid},
      {u"-", NoReading::no_digit, 0, not_valid},
      {u".", NoReading::no_digit, 0, not_valid},
      {u"THB", NoReading::no_digit, 0, not_valid},
      {u"--5", NoReading::no_digit, 0, not_valid},
  };
  for (const Strict& c : cases) expect_strict(c);
}

// Every style reads strictly, the styles that read a negative amount included.
TEST(Strict, InEveryStyle) {
  for (const StyleTexts& style : style_texts) {
    SpokenWords words;
    std::string text;
    EXPECT_EQ(readamount("1O0", words, text, style.style, Strictness::strict), NoReading::not_whole)
        << style.name;
    EXPECT_EQ(appendamount("1O0", text, style.style, Strictness::strict), NoReading::not_whole)
        << style.name;
    EXPECT_EQ(readamount("-1,000", words, text, style.style, Strictness::strict),
              readamount("-1000", words, text, style.style))
        << style.name;
  }
}

}  // namespace
}  // namespace baht
