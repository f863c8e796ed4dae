#include "baht/amount.h"

#include <gtest/gtest.h>

#include "baht/vocabulary.h"
#include "test_text.h"

namespace baht {
namespace {

using testing::entries;
using testing::entries_of;

struct Case {
  std::u16string_view typed;
  std::string_view shown;
  std::string_view listed;  // entries, "()" for an empty one
};

void expect_reads(const Case& c) {
  SpokenWords words;
  std::u16string shown = u"left from before";
  EXPECT_EQ(readamount(c.typed, words, shown), NoReading::none) << utf8(c.typed);
  EXPECT_EQ(utf8(shown), c.shown) << utf8(c.typed);
  EXPECT_EQ(entries_of(words), entries(c.listed)) << utf8(c.typed);
}

TEST(ReadAmount, BahtAndSatang) {
  const Case cases[] = {
      {u"5", "ห้าบาท", "ห้า () บาท"},
      {u"21.50", "ยี่สิบเอ็ดบาทห้าสิบสตางค์", "ยี่ สิบ เอ็ด () บาท ห้า สิบ สตางค์"},
      {u"10.10", "สิบบาทสิบสตางค์", "() สิบ บาท () สิบ สตางค์"},
      {u"5.00", "ห้าบาท", "ห้า () บาท"},
      {u"5.", "ห้าบาท", "ห้า () บาท"},
      {u"100.", "หนึ่งร้อยบาท", "หนึ่ง ร้อย บาท"},
      {u"1000000.01", "หนึ่งล้านบาทหนึ่งสตางค์", "หนึ่ง ล้าน บาท หนึ่ง () สตางค์"},
      {u"2e3", "สองพันบาท", "สอง พัน บาท"},
      {u"๒๑.๕๐", "ยี่สิบเอ็ดบาทห้าสิบสตางค์", "ยี่ สิบ เอ็ด () บาท ห้า สิบ สตางค์"},
      {u"1,250.50", "หนึ่งพันสองร้อยห้าสิบบาทห้าสิบสตางค์", "หนึ่ง พัน สอง ร้อย ห้า สิบ บาท ห้า สิบ สตางค์"},
      {u"12,345", "หนึ่งหมื่นสองพันสามร้อยสี่สิบห้าบาท", "หนึ่ง หมื่น สอง พัน สาม ร้อย สี่ สิบ ห้า () บาท"},
      {u"1,000", "หนึ่งพันบาท", "หนึ่ง พัน บาท"},
      {u" 7 . 2 5 ", "เจ็ดบาทยี่สิบห้าสตางค์", "เจ็ด () บาท ยี่ สิบ ห้า () สตางค์"},
  };
  for (const Case& c : cases) expect_reads(c);
}

// The digits after the point are hundredths of a baht, rounded to the satang.
TEST(ReadAmount, SatangAreHundredths) {
  const Case cases[] = {
      {u"1.5", "หนึ่งบาทห้าสิบสตางค์", "หนึ่ง () บาท ห้า สิบ สตางค์"},
      {u"1.05", "หนึ่งบาทห้าสตางค์", "หนึ่ง () บาท ห้า () สตางค์"},
      {u"1.123", "หนึ่งบาทสิบสองสตางค์", "หนึ่ง () บาท () สิบ สอง () สตางค์"},
      {u"1.125", "หนึ่งบาทสิบสามสตางค์", "หนึ่ง () บาท () สิบ สาม () สตางค์"},
      {u"1.1249999", "หนึ่งบาทสิบสองสตางค์", "หนึ่ง () บาท () สิบ สอง () สตางค์"},
      {u"0.999", "หนึ่งบาท", "หนึ่ง () บาท"},
      {u".999", "หนึ่งบาท", "หนึ่ง () บาท"},
      {u"9.995", "สิบบาท", "() สิบ บาท"},
      {u"1.2.3", "หนึ่งบาทยี่สิบสตางค์", "หนึ่ง () บาท ยี่ สิบ สตางค์"},
      {u"1..5", "หนึ่งบาท", "หนึ่ง () บาท"},
      {u"1..", "หนึ่งบาท", "หนึ่ง () บาท"},
      {u"1.2.0", "หนึ่งบาทยี่สิบสตางค์", "หนึ่ง () บาท ยี่ สิบ สตางค์"},
      {u"3.4x9", "สามบาทสี่สิบสตางค์", "สาม () บาท สี่ สิบ สตางค์"},
      {u"3.0,5", "สามบาทห้าสตางค์", "สาม () บาท ห้า () สตางค์"},
      {u"999999999999998.995",
       "เก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพัน"
       "เก้าร้อยเก้าสิบเก้าบาท",
       "เก้า ร้อย เก้า สิบ เก้า ล้าน เก้า แสน เก้า หมื่น เก้า พัน เก้า ร้อย เก้า สิบ เก้า ล้าน "
       "เก้า แสน เก้า หมื่น เก้า พัน เก้า ร้อย เก้า สิบ เก้า () บาท"},
  };
  for (const Case& c : cases) expect_reads(c);
}

// What is shown and what is spoken always agree: no unit word stands without a
// number, and nothing of an earlier reading is left standing.
TEST(ReadAmount, ZeroAndEmptyParts) {
  const Case cases[] = {
      {u"0", "ศูนย์บาท", "ศูนย์ บาท"},
      {u"000", "ศูนย์บาท", "ศูนย์ บาท"},
      {u"0.00", "ศูนย์บาท", "ศูนย์ บาท"},
      {u"-0", "ศูนย์บาท", "ศูนย์ บาท"},
      {u"abc", "ศูนย์บาท", "ศูนย์ บาท"},
      {u"abc.xyz", "ศูนย์บาท", "ศูนย์ บาท"},
      {u"0.004", "ศูนย์บาท", "ศูนย์ บาท"},
      {u"0.05", "ห้าสตางค์", "ห้า () สตางค์"},
      {u".5", "ห้าสิบสตางค์", "ห้า สิบ สตางค์"},
      {u"", "", ""},
      {u".", "", ""},
      {u".0", "", ""},
  };
  for (const Case& c : cases) expect_reads(c);
}

TEST(ReadAmount, AmountsWithoutReading) {
  struct Unreadable {
    std::u16string_view typed;
    NoReading why;
  };
  const Unreadable cases[] = {
      {u"-5", NoReading::invalid},
      {u"-0.50", NoReading::invalid},
      {u"-.5", NoReading::invalid},
      {u"15e-1", NoReading::invalid},
      {u"1e15", NoReading::too_large},
      {u"1e400", NoReading::too_large},
      {u"9999999999999999", NoReading::too_large},
      {u"999999999999999.995", NoReading::too_large},
  };
  for (const auto& c : cases) {
    SpokenWords words;
    words.append(baht::words::baht);  // a list left from an earlier reading
    std::u16string shown;
    EXPECT_EQ(readamount(c.typed, words, shown), c.why) << utf8(c.typed);
    EXPECT_EQ(shown, message(c.why)) << utf8(c.typed);
    EXPECT_EQ(words.wordcount, 0) << utf8(c.typed);
    EXPECT_TRUE(words.wordlist[0].empty()) << utf8(c.typed);
  }
  EXPECT_EQ(utf8(message(NoReading::invalid)), "จำนวนเงินไม่ถูกต้อง");
  EXPECT_EQ(utf8(message(NoReading::too_large)), "จำนวนเงินมากเกินไป");
}

// There is no length limit: a long text reads like its short form.
TEST(ReadAmount, LongInput) {
  std::u16string typed(300, u' ');
  typed += u"21.50";
  typed += std::u16string(300, u'x');
  SpokenWords words;
  std::u16string shown;
  readamount(typed, words, shown);
  EXPECT_EQ(utf8(shown), "ยี่สิบเอ็ดบาทห้าสิบสตางค์");
}

}  // namespace
}  // namespace baht
