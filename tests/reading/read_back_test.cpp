// Amounts in Thai words read back: the readings of every style, the forms people write
// by hand, and the texts that say no amount, with why and where.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "baht/utf8.h"
#include "baht/vocabulary.h"
#include "read_back_checks.h"

namespace baht {
namespace {

// Every style of Thai words: every style but the English one, from the table of them,
// so that a new style is tested too.
constexpr auto all_styles = [] {
  std::array<Style, style_texts.size() - 1> styles{};
  std::size_t next = 0;
  for (const StyleTexts& style : style_texts) {
    if (style.style != Style::english) styles[next++] = style.style;
  }
  return styles;
}();

// An amount as the tests make it, independently of the readers.
struct Money {
  std::uint64_t baht = 0;
  int satang = 0;
  bool negative = false;
};

// The amount typed in plain figures, as the amount box takes it.
std::string typed(const Money& money) {
  const char satang[] = {'.', static_cast<char>('0' + money.satang / 10),
                         static_cast<char>('0' + money.satang % 10), '\0'};
  std::string text = money.negative ? "-" : "";
  return text.append(std::to_string(money.baht)).append(satang);
}

std::string described(const ExactAmount& amount) {
  std::string figures;
  appendfigures(amount, figures);
  return figures;
}

// Reads `text` in both forms, which must agree, and returns the UTF-16 result.
WordsReading read_both(std::u16string_view text) {
  const WordsReading read = readwords(text);
  const std::string encoded = utf8(text);
  const WordsReading read8 = readwords(std::string_view(encoded));
  EXPECT_EQ(read8.why, read.why) << encoded;
  EXPECT_EQ(read8.amount.baht(), read.amount.baht()) << encoded;
  EXPECT_EQ(read8.amount.satang, read.amount.satang) << encoded;
  EXPECT_EQ(read8.amount.negative, read.amount.negative) << encoded;
  EXPECT_EQ(read8.styles, read.styles) << encoded;
  // The positions are in the code units of each form: the same text before them.
  EXPECT_EQ(utf16(encoded.substr(0, read8.position)), text.substr(0, read.position)) << encoded;
  EXPECT_EQ(utf16(encoded.substr(read8.position, read8.length)),
            text.substr(read.position, read.length))
      << encoded;
  return read;
}

// Every style's text of `money` reads back as `money`, and names exactly the styles
// that write that same text.
void expect_round_trip(const Money& money) {
  const std::string figures = typed(money);
  std::array<std::u16string, all_styles.size()> texts;
  std::array<bool, all_styles.size()> has_text{};
  for (std::size_t s = 0; s < all_styles.size(); ++s) {
    SpokenWords words;
    has_text[s] = readamount(utf16(figures), words, texts[s], all_styles[s]) == NoReading::none;
  }
  for (std::size_t s = 0; s < all_styles.size(); ++s) {
    if (!has_text[s]) continue;
    const WordsReading read = read_both(texts[s]);
    ASSERT_EQ(read.why, NoAmount::none) << figures << " " << utf8(texts[s]);
    EXPECT_EQ(read.amount.baht(), std::to_string(money.baht)) << utf8(texts[s]);
    EXPECT_EQ(read.amount.satang, money.satang) << utf8(texts[s]);
    EXPECT_EQ(read.amount.negative, money.negative) << utf8(texts[s]);
    for (std::size_t other = 0; other < all_styles.size(); ++other) {
      EXPECT_EQ(read.styles.contains(all_styles[other]),
                has_text[other] && texts[other] == texts[s])
          << utf8(texts[s]) << " and style " << other;
    }
  }
}

TEST(ReadBack, EveryStyleOfEdgeAmountsReadsBack) {
  std::vector<Money> edges{{0, 0},
                           {0, 1},
                           {0, 10},
                           {0, 11},
                           {0, 21},
                           {0, 99},
                           {1, 0},
                           {999'999'999'999'999, 99},
                           {5, 0, true},
                           {0, 50, true},
                           {1'000'001, 1, true},
                           {21, 21, true},
                           {1'000'000'000'000, 0, true}};
  // Every place with a 1 or a 2 in it, alone and before a final one, and with a one or
  // a two in the tens before it.
  std::uint64_t place = 1;
  for (int p = 0; p < 15; ++p, place *= 10) {
    for (const std::uint64_t digit : {1u, 2u}) {
      for (const std::uint64_t after : {0u, 1u, 11u, 21u, 12u}) {
        const std::uint64_t baht = digit * place + (place > after ? after : 0);
        edges.push_back({baht, 0});
        edges.push_back({baht, 1});
      }
      if (const std::uint64_t elevens = digit * place * 11; elevens < 1'000'000'000'000'000) {
        edges.push_back({elevens, 0});
      }
    }
  }
  for (const Money& money : edges) {
    SCOPED_TRACE(typed(money));
    expect_round_trip(money);
  }
}

TEST(ReadBack, EveryStyleOfRandomAmountsReadsBack) {
  std::mt19937_64 random(18'101);
  for (int i = 0; i < 20'000; ++i) {
    // Lengths spread evenly, so that short amounts weigh as much as long ones.
    const int digits = 1 + static_cast<int>(random() % 15);
    std::uint64_t bound = 1;
    for (int d = 0; d < digits; ++d) bound *= 10;
    const Money money{random() % bound, static_cast<int>(random() % 100), random() % 8 == 0};
    SCOPED_TRACE(typed(money));
    expect_round_trip(money);
    if (::testing::Test::HasFailure()) return;
  }
}

struct Form {
  std::u16string_view text;
  std::string_view figures;  // as appendfigures writes them
};

TEST(ReadBack, FormsPeopleWriteByHand) {
  const Form forms[] = {
      // A place word without its หนึ่ง, at the start of the number.
      {u"ร้อยเอ็ดบาท", "101.00"},
      {u"พันห้าร้อยบาท", "1,500.00"},
      {u"แสนบาทถ้วน", "100,000.00"},
      {u"ล้านบาท", "1,000,000.00"},
      {u"ล้านล้านบาท", "1,000,000,000,000.00"},
      // หนึ่ง or เอ็ด for a final one after any place but สิบ.
      {u"หนึ่งร้อยหนึ่งบาท", "101.00"},
      {u"หนึ่งล้านหนึ่งบาท", "1,000,001.00"},
      {u"หนึ่งพันเอ็ด", "1,001.00"},
      {u"หนึ่งล้านเอ็ดล้าน", "1,000,001,000,000.00"},
      {u"หนึ่งล้านหนึ่งล้าน", "1,000,001,000,000.00"},
      // The units: ตรง, none at all, ศูนย์ before satang.
      {u"ห้าบาทตรง", "5.00"},
      {u"หนึ่งร้อย", "100.00"},
      {u"ศูนย์", "0.00"},
      {u"ศูนย์บาทห้าสิบสตางค์", "0.50"},
      {u"หนึ่งบาทศูนย์สตางค์", "1.00"},
      {u"ศูนย์สตางค์", "0.00"},
      {u"ลบหนึ่งร้อย", "-100.00"},
      {u"ลบศูนย์บาท", "-0.00"},
      // Blanks and invisible separators wherever words meet, and parentheses.
      {u" หนึ่ง ร้อย\tเอ็ด\r\nบาท ถ้วน ", "101.00"},
      {u"หนึ่ง\u00A0พัน\u200Bบาท\u2060ถ้วน\uFEFF", "1,000.00"},
      {u"(หนึ่งพันบาทถ้วน)", "1,000.00"},
      {u"( ลบ ห้า บาท )", "-5.00"},
      {u"(หนึ่งร้อย)", "100.00"},
      // ล้านล้าน as one word, 10^12, with a smaller number after it.
      {u"ห้าล้านล้านสามล้านบาท", "5,000,003,000,000.00"},
      {u"ล้านล้านสามล้านบาท", "1,000,003,000,000.00"},
      {u"ห้าล้านล้านสามแสนล้านบาทถ้วน", "5,300,000,000,000.00"},
      {u"ห้าร้อยล้านล้านห้าร้อยล้านห้าร้อยบาท", "500,000,500,000,500.00"},
      {u"ห้าล้านล้านสามล้านบาทห้าสิบสตางค์", "5,000,003,000,000.50"},
      {u"เก้าร้อยเก้าสิบเก้าล้านล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้าน"
       u"เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาท",
       "999,999,999,999,999.00"},
      // Words typed as they look: a tone mark before the vowel above, แ as two เ.
      {u"หน\u0E48\u0E36งร้อยย\u0E48\u0E35สิบส\u0E48\u0E35บาท", "124.00"},
      {u"ห้าหม\u0E48\u0E37นบาท", "50,000.00"},
      {u"\u0E40\u0E40ปดแสนเ\u0E40ปดบาท", "800,008.00"},
  };
  for (const Form& form : forms) {
    const WordsReading read = read_both(form.text);
    EXPECT_EQ(read.why, NoAmount::none) << utf8(form.text);
    EXPECT_EQ(described(read.amount), form.figures) << utf8(form.text);
    // No style writes any of them.
    EXPECT_TRUE(read.styles.empty()) << utf8(form.text);
  }
}

struct Refused {
  std::u16string_view text;
  NoAmount why;
  std::u16string_view where;  // the text at the refusal's position and length
  std::size_t position;
};

TEST(ReadBack, TextsThatSayNoAmount) {
  const Refused refused[] = {
      {u"หนึ่งร้อยเอ็ดบาทห", NoAmount::after_the_end, u"ห", 16},
      {u"หนึ่งรอยบาท", NoAmount::unknown_word, u"รอย", 5},
      {u"หนึ่งร้", NoAmount::unknown_word, u"ร้", 5},
      {u"abc", NoAmount::unknown_word, u"abc", 0},
      // The English style's words are not Thai ones.
      {u"One Hundred One Baht Only", NoAmount::unknown_word, u"One", 0},
      {u"หนึ่ง, สอง", NoAmount::unknown_word, u",", 5},
      {u"ห้าxyzเ\u0E40ปด", NoAmount::unknown_word, u"xyz", 3},
      // The place words: falling, สิบ alone, ยี่ only before it, เอ็ด only last.
      {u"สิบร้อย", NoAmount::out_of_place, u"ร้อย", 3},
      {u"ร้อยร้อย", NoAmount::out_of_place, u"ร้อย", 4},
      {u"สองสิบ", NoAmount::out_of_place, u"สิบ", 3},
      {u"หนึ่งสิบ", NoAmount::out_of_place, u"สิบ", 5},
      {u"เอ็ดสิบ", NoAmount::out_of_place, u"เอ็ด", 0},
      {u"สิบเอ็ดสิบ", NoAmount::out_of_place, u"สิบ", 7},
      {u"หนึ่งร้อยสองพัน", NoAmount::out_of_place, u"พัน", 12},
      {u"ห้าสาม", NoAmount::out_of_place, u"สาม", 3},
      {u"ยี่ร้อย", NoAmount::out_of_place, u"ร้อย", 3},
      {u"สิบยี่สิบ", NoAmount::out_of_place, u"ยี่", 3},
      {u"สิบหนึ่งบาท", NoAmount::out_of_place, u"หนึ่ง", 3},
      // หนึ่ง after สิบ is refused at once, whatever follows: nothing makes it fit.
      {u"สิบหนึ่งร้อย", NoAmount::out_of_place, u"หนึ่ง", 3},
      {u"ห้าบาทสิบหนึ่ง", NoAmount::out_of_place, u"หนึ่ง", 9},
      {u"หนึ่งร้อยพัน", NoAmount::out_of_place, u"พัน", 9},
      {u"เอ็ดบาท", NoAmount::out_of_place, u"เอ็ด", 0},
      // ศูนย์ only as a number by itself.
      {u"หนึ่งร้อยศูนย์ห้า", NoAmount::out_of_place, u"ศูนย์", 9},
      {u"ศูนย์ห้าบาท", NoAmount::out_of_place, u"ห้า", 5},
      {u"ศูนย์ล้าน", NoAmount::out_of_place, u"ล้าน", 5},
      // Units, ถ้วน, ลบ and parentheses where they cannot stand.
      {u"บาท", NoAmount::out_of_place, u"บาท", 0},
      {u"ห้าถ้วน", NoAmount::out_of_place, u"ถ้วน", 3},
      {u"ห้าลบ", NoAmount::out_of_place, u"ลบ", 3},
      {u"ห้าบาทห้าบาท", NoAmount::out_of_place, u"บาท", 9},
      {u"ห้า)", NoAmount::out_of_place, u")", 3},
      {u"(ห้าบาทห้า)", NoAmount::out_of_place, u")", 10},
      // Satang of 100 or more, and before the baht.
      {u"หนึ่งร้อยสตางค์", NoAmount::satang_too_large, u"หนึ่งร้อยสตางค์", 0},
      {u"ห้าบาทหนึ่งพันสตางค์", NoAmount::satang_too_large, u"หนึ่งพันสตางค์", 6},
      {u"ห้าสิบสตางค์ห้าบาท", NoAmount::satang_before_baht, u"ห้า", 12},
      {u"ห้าสิบสตางค์บาท", NoAmount::satang_before_baht, u"บาท", 12},
      // 10^15 baht and more.
      {u"หนึ่งพันล้านล้านบาท", NoAmount::too_large, u"ล้าน", 12},
      {u"หนึ่งล้านล้านล้าน", NoAmount::too_large, u"ล้าน", 13},
      {u"ห้าบาทล้านล้านสตางค์", NoAmount::satang_too_large, u"ล้านล้านสตางค์", 6},
      {u"ห้าล้านล้านล้าน", NoAmount::too_large, u"ล้าน", 11},
      {u"หนึ่งล้านสองล้านล้าน", NoAmount::too_large, u"ล้าน", 16},
      // After ล้านล้าน, a number below a million million: one ล้าน more at most, and
      // another is out of order, not too large.
      {u"ห้าล้านล้านสามล้านล้านบาท", NoAmount::out_of_place, u"ล้าน", 18},
      {u"ห้าล้านล้านสามล้านสี่ล้านบาท", NoAmount::out_of_place, u"ล้าน", 21},
      {u"ล้านล้านสองแสนล้านสามพันล้าน", NoAmount::out_of_place, u"ล้าน", 24},
      {u"ห้าบาทสามล้านล้านสองล้านสตางค์", NoAmount::satang_too_large, u"สามล้านล้านสองล้านสตางค์", 6},
      // Text after the last unit.
      {u"หนึ่งบาทถ้วนสอง", NoAmount::after_the_end, u"สอง", 12},
      {u"ห้าบาทถ้วนตรง", NoAmount::after_the_end, u"ตรง", 10},
      {u"ห้าสิบสตางค์ถ้วน", NoAmount::after_the_end, u"ถ้วน", 12},
      {u"ห้าบาทห้าสิบสตางค์ห้า", NoAmount::after_the_end, u"ห้า", 18},
      {u"ห้าบาทสตางค์", NoAmount::after_the_end, u"สตางค์", 6},
      {u"ห้าบาท xyz", NoAmount::after_the_end, u"xyz", 7},
      {u"ห้าบาท.", NoAmount::after_the_end, u".", 6},
      {u"(ห้าบาท))", NoAmount::after_the_end, u")", 8},
      // The text ends too soon.
      {u"ลบ", NoAmount::unfinished, u"", 2},
      {u"ยี่", NoAmount::unfinished, u"", 3},
      {u"(ห้าบาท", NoAmount::unfinished, u"", 7},
      {u"ห้าบาทห้าสิบ", NoAmount::unfinished, u"", 12},
      // Any digit makes it figures, wherever it stands.
      {u"ห้าบาท 50 สตางค์", NoAmount::figures, u"5", 7},
      {u"xyz๕", NoAmount::figures, u"๕", 3},
      {u"ร้อยร้อย1", NoAmount::figures, u"1", 8},
  };
  for (const Refused& r : refused) {
    const WordsReading read = read_both(r.text);
    EXPECT_EQ(read.why, r.why) << utf8(r.text);
    EXPECT_EQ(read.position, r.position) << utf8(r.text);
    EXPECT_EQ(r.text.substr(read.position, read.length), r.where) << utf8(r.text);
    EXPECT_TRUE(read.styles.empty()) << utf8(r.text);
  }
}

TEST(ReadBack, BlanksAloneAreNothing) {
  for (const std::u16string_view text : {u"", u" ", u"\u200B\n\u00A0"}) {
    EXPECT_EQ(read_both(text).why, NoAmount::nothing) << utf8(text);
  }
}

TEST(ReadBack, StylesNamedForTheirOwnTexts) {
  struct Styled {
    std::u16string_view text;
    std::vector<Style> styles;
  };
  const Styled cases[] = {
      {u"หนึ่งร้อยเอ็ดบาท", {Style::shown}},
      {u"หนึ่งร้อยเอ็ดบาทถ้วน", {Style::document}},
      {u"หนึ่งร้อยหนึ่งบาทถ้วน", {Style::spreadsheet}},
      {u"สิบเอ็ดบาทถ้วน", {Style::document, Style::spreadsheet}},
      {u"ยี่สิบเอ็ดบาทห้าสิบสตางค์", {Style::shown, Style::document, Style::spreadsheet}},
      {u"ลบห้าบาทถ้วน", {Style::spreadsheet}},
      // As the spreadsheet writes a negative amount that rounds to zero.
      {u"ลบศูนย์บาทถ้วน", {Style::spreadsheet}},
      // A million million is written ล้านล้าน, a million ล้าน after it.
      {u"ห้าล้านล้านบาท", {Style::shown}},
      {u"ห้าล้านสามล้านบาทถ้วน", {Style::document, Style::spreadsheet}},
      {u"หนึ่งร้อยหนึ่งบาท", {}},
      {u"ลบห้าบาท", {}},
  };
  for (const Styled& c : cases) {
    StyleSet expected;
    for (const Style style : c.styles) expected.insert(style);
    EXPECT_EQ(read_both(c.text).styles, expected) << utf8(c.text);
  }
}

TEST(ReadBack, FiguresInGroupsOfThreeOrNone) {
  struct Figures {
    std::u16string_view text;
    std::string_view grouped;
    std::string_view plain;
  };
  const Figures cases[] = {
      {u"ห้าสตางค์", "0.05", "0.05"},
      {u"หนึ่งพันบาท", "1,000.00", "1000.00"},
      {u"หนึ่งแสนบาท", "100,000.00", "100000.00"},
      {u"ลบหนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดบาทแปดสิบเก้าสตางค์", "-1,234,567.89", "-1234567.89"},
  };
  for (const Figures& c : cases) {
    const WordsReading read = readwords(c.text);
    for (const auto& [grouping, expected] :
         {std::pair{Grouping::commas, c.grouped}, std::pair{Grouping::none, c.plain}}) {
      std::string figures8 = "before ";
      appendfigures(read.amount, figures8, grouping);
      std::u16string figures16 = u"before ";
      appendfigures(read.amount, figures16, grouping);
      EXPECT_EQ(figures8, "before " + std::string(expected)) << utf8(c.text);
      EXPECT_EQ(utf8(figures16), figures8);
    }
  }
}

TEST(ReadBack, SameAmountWhateverTheSignOfZero) {
  const auto amount = [](std::u16string_view words) { return readwords(words).amount; };
  EXPECT_TRUE(same_amount(amount(u"ลบศูนย์บาท"), amount(u"ศูนย์บาท")));
  EXPECT_FALSE(same_amount(amount(u"ลบห้าบาท"), amount(u"ห้าบาท")));
  EXPECT_FALSE(same_amount(amount(u"ห้าบาท"), amount(u"ห้าสตางค์")));
  EXPECT_TRUE(same_amount(amount(u"ร้อยเอ็ดบาท"), amount(u"หนึ่งร้อยหนึ่ง")));
}

// Readings broken the ways people break them, a word changed, left out, added or
// swapped, keep every property of reading back; most of them read, as other amounts
// or not at all.
TEST(ReadBack, PropertiesOfReadingsChanged) {
  std::vector<std::u16string_view> pool(words::all.begin(), words::all.end());
  for (const std::u16string_view other :
       {u"ถ้วน", u"ตรง", u"ลบ", u"(", u")", u" ", u"\u200B", u"5", u"ก", u""}) {
    pool.push_back(other);
  }
  std::mt19937_64 random(18'18);
  checks::ReadBackChecks read_back;
  for (int i = 0; i < 50'000; ++i) {
    const Money money{random() % 1'000'000'000'000'000, static_cast<int>(random() % 100)};
    SpokenWords words;
    std::u16string shown;
    readamount(utf16(typed(money)), words, shown);
    std::vector<std::u16string_view> pieces(words.entries().begin(), words.entries().end());
    if (random() % 2 == 0) pieces.push_back(u"ถ้วน");
    if (random() % 8 == 0) pieces.insert(pieces.begin(), u"ลบ");
    const auto any = [&](std::size_t bound) { return static_cast<std::size_t>(random() % bound); };
    const std::u16string_view word = pool[any(pool.size())];
    const std::size_t at = any(pieces.size());
    switch (any(4)) {
      case 0:
        pieces[at] = word;
        break;
      case 1:
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(at));
        break;
      case 2:
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(at), word);
        break;
      default:
        if (at + 1 < pieces.size()) std::swap(pieces[at], pieces[at + 1]);
    }
    std::u16string text;
    for (const std::u16string_view piece : pieces) text += piece;
    const checks::Broken broken = read_back.all(text, utf8(text));
    ASSERT_TRUE(broken.empty()) << broken << ": " << utf8(text);
  }
}

}  // namespace
}  // namespace baht
