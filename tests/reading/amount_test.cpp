#include "baht/amount.h"

#include <gtest/gtest.h>

#include "baht/read_back.h"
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
      {u"0.05", "ห้าสตางค์", "ห้า () สตางค์"},  {u".5", "ห้าสิบสตางค์", "ห้า สิบ สตางค์"},
      {u"+.5", "ห้าสิบสตางค์", "ห้า สิบ สตางค์"}, {u"1..", "หนึ่งบาท", "หนึ่ง () บาท"},
      {u"1.abc", "หนึ่งบาท", "หนึ่ง () บาท"},
  };
  for (const Case& c : cases) expect_reads(c);
}

// Any amount with a digit whose value comes to zero, once its satang are rounded,
// reads as zero baht.
TEST(ReadAmount, ZeroReadsAsZero) {
  for (std::u16string_view typed : {u"0", u"000", u"0.00", u".0", u".00", u".004", u"-0", u"-.0",
                                    u"-0.004", u"0e5", u"&H0", u"฿0", u" 0 "}) {
    expect_reads({typed, "ศูนย์บาท", "ศูนย์ บาท"});
  }
}

// Invisible characters and the separators of text copied from documents are skipped
// wherever blanks are.
TEST(ReadAmount, InvisibleSeparatorsAreSkipped) {
  constexpr std::string_view price = "หนึ่งพันสองร้อยห้าสิบบาทห้าสิบสตางค์";
  constexpr std::string_view price_entries = "หนึ่ง พัน สอง ร้อย ห้า สิบ บาท ห้า สิบ สตางค์";
  const Case cases[] = {
      {u"\uFEFF21.50", "ยี่สิบเอ็ดบาทห้าสิบสตางค์", "ยี่ สิบ เอ็ด () บาท ห้า สิบ สตางค์"},
      {u"1\u00A0250.50", price, price_entries},
      {u"1\u202F250.50", price, price_entries},
      {u"1\u2009250.50", price, price_entries},
      {u"1\u200B250.5\u200B0", price, price_entries},
      {u"1\u2060250.50", price, price_entries},  // a word joiner, as words may hold
      {u"1250.\u00A050", price, price_entries},
  };
  for (const Case& c : cases) expect_reads(c);
}

// A baht sign or THB before the number, and a baht sign after it, are skipped.
TEST(ReadAmount, CurrencyMarksAreSkipped) {
  constexpr std::string_view price = "ยี่สิบเอ็ดบาทห้าสิบสตางค์";
  constexpr std::string_view price_entries = "ยี่ สิบ เอ็ด () บาท ห้า สิบ สตางค์";
  const Case cases[] = {
      {u"฿21.50", price, price_entries},
      {u"฿ 21.50", price, price_entries},
      {u"THB 21.50", price, price_entries},
      {u"thb21.50", price, price_entries},
      {u"Thb ฿21.50", price, price_entries},
      {u"21.50฿", price, price_entries},
      {u"21.50 ฿", price, price_entries},
      {u"21.50 บาท", price, price_entries},
      {u"฿100", "หนึ่งร้อยบาท", "หนึ่ง ร้อย บาท"},
      {u"฿ 1,250", "หนึ่งพันสองร้อยห้าสิบบาท", "หนึ่ง พัน สอง ร้อย ห้า สิบ บาท"},
      {u"฿.50", "ห้าสิบสตางค์", "ห้า สิบ สตางค์"},
  };
  for (const Case& c : cases) expect_reads(c);
}

// Blank text is not an amount, nor an error: it reads as nothing.
TEST(ReadAmount, NothingTypedReadsNothing) {
  for (std::u16string_view typed :
       {u"", u" ", u"   ", u"\t\n", u",", u" , ", u"\uFEFF", u"\u00A0\u202F\u2009\u200B"}) {
    expect_reads({typed, "", ""});
  }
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
      {u"-0.999", NoReading::invalid},  // rounds to minus one baht
      {u"฿-5", NoReading::invalid},
      {u"-1e400", NoReading::invalid},
      {u"15e-1", NoReading::invalid},
      {u"1e15", NoReading::too_large},
      {u"1e400", NoReading::too_large},
      {u"9999999999999999", NoReading::too_large},
      {u"999999999999999.995", NoReading::too_large},
      // No digit in the number: what is typed is no amount at all.
      {u"-h", NoReading::no_digit},
      {u"-", NoReading::no_digit},
      {u"+", NoReading::no_digit},
      {u".", NoReading::no_digit},
      {u" . ", NoReading::no_digit},
      {u"-.", NoReading::no_digit},
      {u"&H", NoReading::no_digit},
      {u"&O8", NoReading::no_digit},
      {u"&X1", NoReading::no_digit},
      {u"-฿5", NoReading::no_digit},
      {u"฿", NoReading::no_digit},
      {u"THB", NoReading::no_digit},
      // What it starts with cannot start a number, whatever follows.
      {u"abc", NoReading::no_start},
      {u"file.txt", NoReading::no_start},
      {u"e5", NoReading::no_start},
      {u"abc12", NoReading::no_start},
      {u"abc.xyz", NoReading::no_start},
      {u"abc.5", NoReading::no_start},
      {u"ๅ/", NoReading::no_start},  // 12 typed with the Thai keyboard layout on
      {u"(5.00)", NoReading::no_start},
      {u"$5", NoReading::no_start},
      {u"\"1,250.00\"", NoReading::no_start},
      {u"฿ x5", NoReading::no_start},
      {u"฿ .", NoReading::no_digit},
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
  EXPECT_EQ(utf8(message(NoReading::no_digit)), "จำนวนเงินไม่ถูกต้อง");
  EXPECT_EQ(utf8(message(NoReading::too_large)), "จำนวนเงินมากเกินไป");
  EXPECT_EQ(utf8(message(NoReading::not_whole)), "จำนวนเงินไม่ถูกต้อง");
  EXPECT_EQ(utf8(message(NoReading::no_start)), "จำนวนเงินไม่ถูกต้อง");
}

// The reading as a value: the text, or why there is none and where the amount stops,
// and the amount itself, in figures as appendfigures writes them.
TEST(ReadAmount, AsAValue) {
  struct Value {
    std::string_view typed;
    Style style;
    Strictness strictness;
    NoReading why;
    std::string_view text;
    std::string_view figures;  // of the amount
    std::size_t position;      // in bytes
    bool read;
  };
  const Value cases[] = {
      {"21.50", Style::shown, Strictness::lenient, NoReading::none, "ยี่สิบเอ็ดบาทห้าสิบสตางค์", "21.50",
       0, true},
      {"1,000", Style::english, Strictness::strict, NoReading::none, "One Thousand Baht Only",
       "1,000.00", 0, true},
      {"-5", Style::spreadsheet, Strictness::lenient, NoReading::none, "ลบห้าบาทถ้วน", "-5.00", 0,
       true},
      {"-0.004", Style::spreadsheet, Strictness::lenient, NoReading::none, "ลบศูนย์บาทถ้วน", "-0.00",
       0, true},
      // Zero has no sign in a style that reads no negative amount.
      {"-0.004", Style::shown, Strictness::lenient, NoReading::none, "ศูนย์บาท", "0.00", 0, true},
      {"-5", Style::shown, Strictness::lenient, NoReading::invalid, "", "0.00", 0, false},
      {"12abc", Style::shown, Strictness::lenient, NoReading::none, "สิบสองบาท", "12.00", 0, true},
      {"12abc", Style::shown, Strictness::strict, NoReading::not_whole, "", "0.00", 2, false},
      {"๑๒abc", Style::document, Strictness::strict, NoReading::not_whole, "", "0.00", 6, false},
      {"  ", Style::shown, Strictness::strict, NoReading::none, "", "0.00", 0, false},
      {"1e15", Style::english, Strictness::lenient, NoReading::too_large, "", "0.00", 0, false},
      // Where the character that no amount starts with stands.
      {"฿ $5", Style::shown, Strictness::lenient, NoReading::no_start, "", "0.00", 4, false},
  };
  for (const Value& c : cases) {
    const AmountReading<std::string> value = reading_of(c.typed, c.style, c.strictness);
    EXPECT_EQ(value.why, c.why) << c.typed;
    EXPECT_EQ(value.text, c.text) << c.typed;
    std::string figures;
    appendfigures(value.amount, figures);
    EXPECT_EQ(figures, c.figures) << c.typed;
    EXPECT_EQ(value.position, c.position) << c.typed;
    EXPECT_EQ(static_cast<bool>(value), c.read) << c.typed;
    // From UTF-16 the same, the position in its code units.
    const AmountReading<std::u16string> value16 = reading_of(utf16(c.typed), c.style, c.strictness);
    EXPECT_EQ(utf8(value16.text), c.text) << c.typed;
    EXPECT_EQ(utf8(utf16(c.typed).substr(0, value16.position)), c.typed.substr(0, c.position))
        << c.typed;
  }
}

// How much of the text was read: nothing after it was, so that what was passed over
// can be told.
TEST(ReadAmount, TellsHowMuchOfTheTextWasRead) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"100O", "100"},
      {"12abc", "12"},
      {"1.2.3", "1.2"},
      {"5.00-", "5.00"},
      {"1e5x", "1e5"},
      {"&H1G", "&H1"},
      {"21.50฿ x", "21.50"},
      {"1,5", "1,5"},
      {" ฿ 21.50 บาท ", " ฿ 21.50 บาท "},  // blanks and currency marks are read
      {"12a.50", "12a.50"},                // the satang were read after the letter
      {"abc", ""},
  };
  for (const auto& [typed, read] : cases) {
    EXPECT_EQ(typed.substr(0, reading_of(typed).read_length), read) << typed;
    EXPECT_EQ(utf8(utf16(typed).substr(0, reading_of(utf16(typed)).read_length)), read) << typed;
  }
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
