#include "baht/number.h"

#include <gtest/gtest.h>

#include "test_text.h"

namespace baht {
namespace {

using testing::entries;
using testing::entries_of;

struct Case {
  std::u16string_view num;
  std::string_view reading;
  std::string_view appended;  // entries, "()" for an empty one
};

// The largest readable number, fifteen nines: 30 entries, the last one empty.
constexpr std::string_view nines_reading =
    "เก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพัน"
    "เก้าร้อยเก้าสิบเก้า";
constexpr std::string_view nines_entries =
    "เก้า ร้อย เก้า สิบ เก้า ล้าน เก้า แสน เก้า หมื่น เก้า พัน เก้า ร้อย เก้า สิบ เก้า ล้าน "
    "เก้า แสน เก้า หมื่น เก้า พัน เก้า ร้อย เก้า สิบ เก้า ()";

void expect_reads(const Case& c) {
  SpokenWords words;
  std::u16string reading;
  EXPECT_EQ(changenum(c.num, words, reading), NoReading::none) << utf8(c.num);
  EXPECT_EQ(utf8(reading), c.reading) << utf8(c.num);
  EXPECT_EQ(entries_of(words), entries(c.appended)) << utf8(c.num);
}

TEST(ChangeNum, PlaceRules) {
  const Case cases[] = {
      {u"0", "", ""},
      {u"1", "หนึ่ง", "หนึ่ง ()"},
      {u"10", "สิบ", "() สิบ"},
      {u"11", "สิบเอ็ด", "() สิบ เอ็ด ()"},
      {u"12", "สิบสอง", "() สิบ สอง ()"},
      {u"20", "ยี่สิบ", "ยี่ สิบ"},
      {u"21", "ยี่สิบเอ็ด", "ยี่ สิบ เอ็ด ()"},
      {u"101", "หนึ่งร้อยเอ็ด", "หนึ่ง ร้อย เอ็ด ()"},
      {u"111", "หนึ่งร้อยสิบเอ็ด", "หนึ่ง ร้อย () สิบ เอ็ด ()"},
      {u"220", "สองร้อยยี่สิบ", "สอง ร้อย ยี่ สิบ"},
      {u"1000000", "หนึ่งล้าน", "หนึ่ง ล้าน"},
      {u"1000001", "หนึ่งล้านเอ็ด", "หนึ่ง ล้าน เอ็ด ()"},
      {u"10000000", "สิบล้าน", "() สิบ ล้าน"},
      {u"11000000", "สิบเอ็ดล้าน", "() สิบ เอ็ด ล้าน"},
      {u"21000000", "ยี่สิบเอ็ดล้าน", "ยี่ สิบ เอ็ด ล้าน"},
      {u"100000000000", "หนึ่งแสนล้าน", "หนึ่ง แสน ล้าน"},
      {u"1000000000000", "หนึ่งล้านล้าน", "หนึ่ง ล้าน ล้าน"},
      {u"1000001000000", "หนึ่งล้านเอ็ดล้าน", "หนึ่ง ล้าน เอ็ด ล้าน"},
      {u"999999999999999", nines_reading, nines_entries},
      {u"1234567", "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ด",
       "หนึ่ง ล้าน สอง แสน สาม หมื่น สี่ พัน ห้า ร้อย หก สิบ เจ็ด ()"},
      {u"8090", "แปดพันเก้าสิบ", "แปด พัน เก้า สิบ"},
  };
  for (const Case& c : cases) expect_reads(c);
}

// Whatever is typed comes down to the digits of one whole number first.
TEST(ChangeNum, LenientParse) {
  const Case cases[] = {
      {u"000", "", ""},
      {u"abc", "", ""},
      {u"", "", ""},
      {u"-0", "", ""},
      {u"007", "เจ็ด", "เจ็ด ()"},
      {u" 5", "ห้า", "ห้า ()"},
      {u"5\t\n", "ห้า", "ห้า ()"},
      {u"1 2", "สิบสอง", "() สิบ สอง ()"},
      {u"12abc", "สิบสอง", "() สิบ สอง ()"},
      {u"+12", "สิบสอง", "() สิบ สอง ()"},
      {u"1,000", "หนึ่งพัน", "หนึ่ง พัน"},
      {u"\uFEFF1\u00A0000", "หนึ่งพัน", "หนึ่ง พัน"},
      {u"1e3", "หนึ่งพัน", "หนึ่ง พัน"},
      {u"1D3", "หนึ่งพัน", "หนึ่ง พัน"},
      {u"2e", "สอง", "สอง ()"},
      {u"2e+", "สอง", "สอง ()"},
      {u"150e-1", "สิบห้า", "() สิบ ห้า ()"},
      {u"2.0", "สอง", "สอง ()"},
      {u"0.2e1", "สอง", "สอง ()"},
      {u"&HFF", "สองร้อยห้าสิบห้า", "สอง ร้อย ห้า สิบ ห้า ()"},
      {u"&h1g", "หนึ่ง", "หนึ่ง ()"},
      {u"&O17", "สิบห้า", "() สิบ ห้า ()"},
      {u"&O8", "", ""},
      {u"&X1", "", ""},
      {u"๒๑", "ยี่สิบเอ็ด", "ยี่ สิบ เอ็ด ()"},
      {u"0000000000000000000000042", "สี่สิบสอง", "สี่ สิบ สอง ()"},
      // 15 significant digits leave no room for the fraction: read as a whole number.
      {u"9999999999999994e-1", nines_reading, nines_entries},
      {u"0e999999999999999999", "", ""},
  };
  for (const Case& c : cases) expect_reads(c);
}

TEST(ChangeNum, NumbersWithoutReading) {
  struct Unreadable {
    std::u16string_view num;
    NoReading why;
  };
  const Unreadable cases[] = {
      {u"-5", NoReading::invalid},
      {u"-1e400", NoReading::invalid},
      {u"1.5", NoReading::invalid},
      {u"15e-1", NoReading::invalid},
      {u"99999999999999.5", NoReading::invalid},
      {u"1e-400", NoReading::invalid},
      {u"1e15", NoReading::too_large},
      {u"999999999999999.5", NoReading::too_large},
      {u"9999999999999999", NoReading::too_large},
      {u"1e400", NoReading::too_large},
      {u"1e99999999999999999999", NoReading::too_large},
      {u"&H38D7EA4C68000", NoReading::too_large},  // 10^15
  };
  for (const auto& c : cases) {
    SpokenWords words;
    std::u16string reading;
    EXPECT_EQ(changenum(c.num, words, reading), c.why) << utf8(c.num);
    EXPECT_EQ(words.wordcount, 0) << utf8(c.num);
    EXPECT_TRUE(reading.empty()) << utf8(c.num);
  }
}

TEST(ChangeNum, ConsecutiveCallsAppend) {
  SpokenWords words;
  std::u16string reading;
  changenum(u"5", words, reading);
  changenum(u"20", words, reading);
  EXPECT_EQ(utf8(reading), "ห้ายี่สิบ");
  EXPECT_EQ(entries_of(words), entries("ห้า () ยี่ สิบ"));
}

// Digits far beyond what a double holds still read in one pass and round correctly.
TEST(ChangeNum, VeryLongNumbers) {
  std::u16string digits(100000, u'0');
  digits.insert(0, u"5");
  SpokenWords words;
  std::u16string reading;
  EXPECT_EQ(changenum(digits, words, reading), NoReading::too_large);

  std::u16string fraction = u"41." + std::u16string(100000, u'9');
  reading.clear();
  EXPECT_EQ(changenum(fraction, words, reading), NoReading::none);
  EXPECT_EQ(utf8(reading), "สี่สิบสอง");
}

}  // namespace
}  // namespace baht
