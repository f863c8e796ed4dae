// The written styles of a reading: the text changes, the spoken words never do.

#include <gtest/gtest.h>

#include "baht/amount.h"
#include "test_text.h"

namespace baht {
namespace {

using testing::entries_of;

struct Styled {
  std::u16string_view typed;
  std::string_view shown;
  std::string_view document;
  std::string_view spreadsheet;
};

std::string in_style(std::u16string_view typed, Style style, SpokenWords& words) {
  std::u16string text = u"left from before";
  readamount(typed, words, text, style);
  return utf8(text);
}

void expect_styles(const Styled& c) {
  SpokenWords shown_words;
  EXPECT_EQ(in_style(c.typed, Style::shown, shown_words), c.shown) << utf8(c.typed);
  for (auto [style, expected] :
       {std::pair{Style::document, c.document}, std::pair{Style::spreadsheet, c.spreadsheet}}) {
    SpokenWords words;
    EXPECT_EQ(in_style(c.typed, style, words), expected) << utf8(c.typed);
    EXPECT_EQ(entries_of(words), entries_of(shown_words)) << utf8(c.typed);
  }
}

// The 999 999 999 999 999 of the largest amounts, as every style writes it.
#define NINES                                                                                                                                                                                                                                                                            \
  "เก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพัน" \
  "เก้าร้อยเก้าสิบเก้า"

TEST(Styles, WholeBahtAreExactly) {
  const Styled cases[] = {
      {u"1", "หนึ่งบาท", "หนึ่งบาทถ้วน", "หนึ่งบาทถ้วน"},
      {u"0", "ศูนย์บาท", "ศูนย์บาทถ้วน", "ศูนย์บาทถ้วน"},
      {u".004", "ศูนย์บาท", "ศูนย์บาทถ้วน", "ศูนย์บาทถ้วน"},
      {u"5.00", "ห้าบาท", "ห้าบาทถ้วน", "ห้าบาทถ้วน"},
      {u"0.999", "หนึ่งบาท", "หนึ่งบาทถ้วน", "หนึ่งบาทถ้วน"},
      {u"21.50", "ยี่สิบเอ็ดบาทห้าสิบสตางค์", "ยี่สิบเอ็ดบาทห้าสิบสตางค์", "ยี่สิบเอ็ดบาทห้าสิบสตางค์"},
      {u".5", "ห้าสิบสตางค์", "ห้าสิบสตางค์", "ห้าสิบสตางค์"},
      {u"0.01", "หนึ่งสตางค์", "หนึ่งสตางค์", "หนึ่งสตางค์"},
  };
  for (const Styled& c : cases) expect_styles(c);
}

// Spreadsheets write เอ็ด only after a ten.
TEST(Styles, SpreadsheetsWriteOneAfterEveryPlaceButTheTens) {
  const Styled cases[] = {
      {u"11", "สิบเอ็ดบาท", "สิบเอ็ดบาทถ้วน", "สิบเอ็ดบาทถ้วน"},
      {u"21", "ยี่สิบเอ็ดบาท", "ยี่สิบเอ็ดบาทถ้วน", "ยี่สิบเอ็ดบาทถ้วน"},
      {u"101", "หนึ่งร้อยเอ็ดบาท", "หนึ่งร้อยเอ็ดบาทถ้วน", "หนึ่งร้อยหนึ่งบาทถ้วน"},
      {u"1001", "หนึ่งพันเอ็ดบาท", "หนึ่งพันเอ็ดบาทถ้วน", "หนึ่งพันหนึ่งบาทถ้วน"},
      {u"1000001", "หนึ่งล้านเอ็ดบาท", "หนึ่งล้านเอ็ดบาทถ้วน", "หนึ่งล้านหนึ่งบาทถ้วน"},
      {u"10000001", "สิบล้านเอ็ดบาท", "สิบล้านเอ็ดบาทถ้วน", "สิบล้านหนึ่งบาทถ้วน"},
      {u"11000000", "สิบเอ็ดล้านบาท", "สิบเอ็ดล้านบาทถ้วน", "สิบเอ็ดล้านบาทถ้วน"},
      {u"101000000", "หนึ่งร้อยเอ็ดล้านบาท", "หนึ่งร้อยเอ็ดล้านบาทถ้วน", "หนึ่งร้อยหนึ่งล้านบาทถ้วน"},
      {u"1000001000000", "หนึ่งล้านเอ็ดล้านบาท", "หนึ่งล้านเอ็ดล้านบาทถ้วน", "หนึ่งล้านหนึ่งล้านบาทถ้วน"},
      {u"1000000000001", "หนึ่งล้านล้านเอ็ดบาท", "หนึ่งล้านล้านเอ็ดบาทถ้วน", "หนึ่งล้านล้านหนึ่งบาทถ้วน"},
      {u"1.01", "หนึ่งบาทหนึ่งสตางค์", "หนึ่งบาทหนึ่งสตางค์", "หนึ่งบาทหนึ่งสตางค์"},
      {u"0.11", "สิบเอ็ดสตางค์", "สิบเอ็ดสตางค์", "สิบเอ็ดสตางค์"},
      {u"101.21", "หนึ่งร้อยเอ็ดบาทยี่สิบเอ็ดสตางค์", "หนึ่งร้อยเอ็ดบาทยี่สิบเอ็ดสตางค์", "หนึ่งร้อยหนึ่งบาทยี่สิบเอ็ดสตางค์"},
  };
  for (const Styled& c : cases) expect_styles(c);
}

// Where spreadsheets' floating point gives out, from 10^13 on, the style stays exact.
TEST(Styles, ExactToTheLargestAmount) {
  const Styled cases[] = {
      {u"10000000000001", "สิบล้านล้านเอ็ดบาท", "สิบล้านล้านเอ็ดบาทถ้วน", "สิบล้านล้านหนึ่งบาทถ้วน"},
      {u"100000000000001.01", "หนึ่งร้อยล้านล้านเอ็ดบาทหนึ่งสตางค์", "หนึ่งร้อยล้านล้านเอ็ดบาทหนึ่งสตางค์",
       "หนึ่งร้อยล้านล้านหนึ่งบาทหนึ่งสตางค์"},
      {u"101000000000101", "หนึ่งร้อยเอ็ดล้านล้านหนึ่งร้อยเอ็ดบาท", "หนึ่งร้อยเอ็ดล้านล้านหนึ่งร้อยเอ็ดบาทถ้วน",
       "หนึ่งร้อยหนึ่งล้านล้านหนึ่งร้อยหนึ่งบาทถ้วน"},
      {u"21000000000021.21", "ยี่สิบเอ็ดล้านล้านยี่สิบเอ็ดบาทยี่สิบเอ็ดสตางค์", "ยี่สิบเอ็ดล้านล้านยี่สิบเอ็ดบาทยี่สิบเอ็ดสตางค์",
       "ยี่สิบเอ็ดล้านล้านยี่สิบเอ็ดบาทยี่สิบเอ็ดสตางค์"},
      {u"999999999999999.99", NINES "บาทเก้าสิบเก้าสตางค์", NINES "บาทเก้าสิบเก้าสตางค์",
       NINES "บาทเก้าสิบเก้าสตางค์"},
      {u"999999999999998.995", NINES "บาท", NINES "บาทถ้วน", NINES "บาทถ้วน"},
  };
  for (const Styled& c : cases) expect_styles(c);
}

// Only the spreadsheet style reads a negative amount, and the program speaks nothing
// for it in any style. A minus before a value that rounds to zero satang still shows
// in the spreadsheet style, as the function writes it; -0 is zero.
TEST(Styles, NegativeAmounts) {
  struct Negative {
    std::u16string_view typed;
    std::string_view spreadsheet;
    std::string_view spoken;  // the program's reading, in every style
  };
  const Negative cases[] = {
      {u"-5", "ลบห้าบาทถ้วน", ""},
      {u"-101.50", "ลบหนึ่งร้อยหนึ่งบาทห้าสิบสตางค์", ""},
      {u"-.5", "ลบห้าสิบสตางค์", ""},
      {u"-0.999", "ลบหนึ่งบาทถ้วน", ""},
      {u"-999999999999999.99", "ลบ" NINES "บาทเก้าสิบเก้าสตางค์", ""},
      {u"-0.004", "ลบศูนย์บาทถ้วน", "ศูนย์ บาท"},
      {u"-0.0000001", "ลบศูนย์บาทถ้วน", "ศูนย์ บาท"},
      {u"-0", "ศูนย์บาทถ้วน", "ศูนย์ บาท"},
      {u"-0.000", "ศูนย์บาทถ้วน", "ศูนย์ บาท"},
  };
  for (const Negative& c : cases) {
    SpokenWords words;
    std::u16string text;
    EXPECT_EQ(readamount(c.typed, words, text, Style::spreadsheet), NoReading::none)
        << utf8(c.typed);
    EXPECT_EQ(utf8(text), c.spreadsheet) << utf8(c.typed);
    EXPECT_EQ(entries_of(words), testing::entries(c.spoken)) << utf8(c.typed);
    if (!c.spoken.empty()) continue;
    for (Style style : {Style::shown, Style::document}) {
      EXPECT_EQ(readamount(c.typed, words, text, style), NoReading::invalid) << utf8(c.typed);
      EXPECT_EQ(text, message(NoReading::invalid)) << utf8(c.typed);
    }
  }
}

// Nothing typed reads as nothing, and an amount without a reading has the same message,
// in every style.
TEST(Styles, NothingAndNoReading) {
  struct Case {
    std::u16string_view typed;
    NoReading why;
  };
  const Case cases[] = {{u"", NoReading::none},
                        {u" \uFEFF", NoReading::none},
                        {u"abc", NoReading::no_start},
                        {u"15e-1", NoReading::invalid},
                        {u"-1e400", NoReading::too_large},
                        {u"1e15", NoReading::too_large}};
  for (const Case& c : cases) {
    SpokenWords words;
    std::u16string text;
    EXPECT_EQ(readamount(c.typed, words, text, Style::spreadsheet), c.why) << utf8(c.typed);
    EXPECT_EQ(text, message(c.why)) << utf8(c.typed);
    EXPECT_EQ(words.wordcount, 0) << utf8(c.typed);
    if (c.typed == u"-1e400") continue;  // negative: invalid in the other styles
    EXPECT_EQ(readamount(c.typed, words, text, Style::document), c.why) << utf8(c.typed);
    EXPECT_EQ(text, message(c.why)) << utf8(c.typed);
  }
}

}  // namespace
}  // namespace baht
