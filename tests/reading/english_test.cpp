// The English style: the words of every place, teen and ten, and of the units, checked
// as text; every amount's English read back by a reader of the test's own; the words
// spoken stay the Thai reading's.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "baht/amount.h"
#include "english_reader.h"
#include "test_text.h"

namespace baht {
namespace {

using checks::EnglishAmount;
using checks::read_english;
using testing::entries_of;

struct English {
  std::u16string_view typed;
  std::string_view english;
};

void expect_english(const English& c) {
  SpokenWords words;
  std::u16string text = u"left from before";
  EXPECT_EQ(readamount(c.typed, words, text, Style::english), NoReading::none) << utf8(c.typed);
  EXPECT_EQ(utf8(text), c.english) << utf8(c.typed);
  // In UTF-8 as in UTF-16, and without the list.
  std::string text8;
  std::string appended;
  readamount(utf8(c.typed), words, text8, Style::english);
  appendamount(utf8(c.typed), appended, Style::english);
  EXPECT_EQ(text8, c.english) << utf8(c.typed);
  EXPECT_EQ(appended, c.english) << utf8(c.typed);
}

TEST(English, AsDocumentsWriteIt) {
  const English cases[] = {
      {u"21.50", "Twenty-One Baht and Fifty Satang"},
      {u"1,000", "One Thousand Baht Only"},
      {u"101", "One Hundred One Baht Only"},
      {u"0.25", "Twenty-Five Satang"},
      {u"0", "Zero Baht Only"},
      {u"5.00", "Five Baht Only"},
      {u"0.999", "One Baht Only"},
      {u".5", "Fifty Satang"},
      {u"0.01", "One Satang"},
      {u".004", "Zero Baht Only"},
      {u"1.01", "One Baht and One Satang"},
      {u"๒๑.๕๐", "Twenty-One Baht and Fifty Satang"},
  };
  for (const English& c : cases) expect_english(c);
}

TEST(English, EveryPlaceTeenAndTen) {
  const English cases[] = {
      {u"1", "One Baht Only"},
      {u"10", "Ten Baht Only"},
      {u"100", "One Hundred Baht Only"},
      {u"10000", "Ten Thousand Baht Only"},
      {u"100000", "One Hundred Thousand Baht Only"},
      {u"1000000", "One Million Baht Only"},
      {u"10000000", "Ten Million Baht Only"},
      {u"1000000000", "One Billion Baht Only"},
      {u"100000000000", "One Hundred Billion Baht Only"},
      {u"1000000000000", "One Trillion Baht Only"},
      {u"100000000000000", "One Hundred Trillion Baht Only"},
      {u"11", "Eleven Baht Only"},
      {u"12", "Twelve Baht Only"},
      {u"13", "Thirteen Baht Only"},
      {u"14", "Fourteen Baht Only"},
      {u"15", "Fifteen Baht Only"},
      {u"16", "Sixteen Baht Only"},
      {u"17", "Seventeen Baht Only"},
      {u"18", "Eighteen Baht Only"},
      {u"19", "Nineteen Baht Only"},
      {u"20", "Twenty Baht Only"},
      {u"30", "Thirty Baht Only"},
      {u"40", "Forty Baht Only"},
      {u"50", "Fifty Baht Only"},
      {u"60", "Sixty Baht Only"},
      {u"70", "Seventy Baht Only"},
      {u"80", "Eighty Baht Only"},
      {u"90", "Ninety Baht Only"},
      {u"2.34", "Two Baht and Thirty-Four Satang"},
      {u"6.78", "Six Baht and Seventy-Eight Satang"},
      {u"9.99", "Nine Baht and Ninety-Nine Satang"},
      {u"0.11", "Eleven Satang"},
  };
  for (const English& c : cases) expect_english(c);
}

// No "and" within a number, and a group of zeros says nothing.
TEST(English, GroupsOfThreeWithoutAnd) {
  const English cases[] = {
      {u"110", "One Hundred Ten Baht Only"},
      {u"999", "Nine Hundred Ninety-Nine Baht Only"},
      {u"1001", "One Thousand One Baht Only"},
      {u"1010", "One Thousand Ten Baht Only"},
      {u"1100", "One Thousand One Hundred Baht Only"},
      {u"21021", "Twenty-One Thousand Twenty-One Baht Only"},
      {u"1000001", "One Million One Baht Only"},
      {u"1001000", "One Million One Thousand Baht Only"},
      {u"1000000001000", "One Trillion One Thousand Baht Only"},
      {u"1001000000000", "One Trillion One Billion Baht Only"},
      {u"12345678.90",
       "Twelve Million Three Hundred Forty-Five Thousand Six Hundred "
       "Seventy-Eight Baht and Ninety Satang"},
  };
  for (const English& c : cases) expect_english(c);
}

// Each scale begins where the one below it ends.
TEST(English, ScaleBoundaries) {
  const English cases[] = {
      {u"999999", "Nine Hundred Ninety-Nine Thousand Nine Hundred Ninety-Nine Baht Only"},
      {u"999999999",
       "Nine Hundred Ninety-Nine Million Nine Hundred Ninety-Nine Thousand Nine "
       "Hundred Ninety-Nine Baht Only"},
      {u"999999999999",
       "Nine Hundred Ninety-Nine Billion Nine Hundred Ninety-Nine Million Nine "
       "Hundred Ninety-Nine Thousand Nine Hundred Ninety-Nine Baht Only"},
      {u"999999999999999.99",
       "Nine Hundred Ninety-Nine Trillion Nine Hundred Ninety-Nine Billion Nine Hundred "
       "Ninety-Nine Million Nine Hundred Ninety-Nine Thousand Nine Hundred Ninety-Nine Baht and "
       "Ninety-Nine Satang"},
      {u"999999.995", "One Million Baht Only"},
      {u"777777777777777.77",
       "Seven Hundred Seventy-Seven Trillion Seven Hundred Seventy-Seven Billion Seven Hundred "
       "Seventy-Seven Million Seven Hundred Seventy-Seven Thousand Seven Hundred Seventy-Seven "
       "Baht and Seventy-Seven Satang"},
  };
  for (const English& c : cases) expect_english(c);
}

// A negative amount is read with Minus, as the spreadsheet style reads one, and nothing
// is spoken for it; the others speak the Thai reading.
TEST(English, NegativeAmountsAndTheWordsSpoken) {
  struct Spoken {
    std::u16string_view typed;
    std::string_view english;
    std::string_view spoken;  // the Thai reading's entries
  };
  const Spoken cases[] = {
      {u"-5", "Minus Five Baht Only", ""},
      {u"-21.50", "Minus Twenty-One Baht and Fifty Satang", ""},
      {u"-.25", "Minus Twenty-Five Satang", ""},
      {u"-0.004", "Minus Zero Baht Only", "ศูนย์ บาท"},
      {u"-0", "Zero Baht Only", "ศูนย์ บาท"},
      {u"21.50", "Twenty-One Baht and Fifty Satang", "ยี่ สิบ เอ็ด () บาท ห้า สิบ สตางค์"},
      {u"0.25", "Twenty-Five Satang", "ยี่ สิบ ห้า () สตางค์"},
  };
  for (const Spoken& c : cases) {
    SpokenWords words;
    std::u16string text;
    EXPECT_EQ(readamount(c.typed, words, text, Style::english), NoReading::none) << utf8(c.typed);
    EXPECT_EQ(utf8(text), c.english) << utf8(c.typed);
    EXPECT_EQ(entries_of(words), testing::entries(c.spoken)) << utf8(c.typed);
  }
  // What has no reading in the spreadsheet style has none in English either.
  for (const auto& [typed, why] :
       {std::pair{u"abc", NoReading::no_start}, std::pair{u"1e15", NoReading::too_large},
        std::pair{u"-1e15", NoReading::too_large}, std::pair{u"15e-1", NoReading::invalid}}) {
    SpokenWords words;
    std::u16string text;
    EXPECT_EQ(readamount(typed, words, text, Style::english), why) << utf8(typed);
    EXPECT_EQ(text, message(why)) << utf8(typed);
  }
}

// The test's reader takes what the convention writes and nothing else, so that the
// property below can fail.
TEST(English, TheTestsReaderRefusesOtherForms) {
  EXPECT_EQ(read_english("Nine Hundred Ninety-Nine Trillion One Baht and Ninety-Nine Satang"),
            (EnglishAmount{999'000'000'000'001, 99, false}));
  EXPECT_EQ(read_english("Minus Zero Baht Only"), (EnglishAmount{0, 0, true}));
  for (const char* other :
       {"One Hundred and One Baht Only", "Twenty One Baht Only", "twenty-One Baht Only",
        "Twenty-Zero Baht Only", "Ten-One Baht Only", "One Thousand Zero Baht Only",
        "One Thousand One Million Baht Only", "One Thousand Thousand Baht Only",
        "Eleven Hundred Baht Only", "Zero Baht and Five Satang", "Zero Satang",
        "One Hundred Satang", "Five Baht", "Five Baht Only Only", "Five Baht and Zero Satang",
        "Five  Baht Only", "Minus", "", "Five Baht and Fifty Satang Only"}) {
    EXPECT_EQ(read_english(other), std::nullopt) << other;
  }
}

// The amount as the tests make it, typed as the amount box takes it.
std::u16string typed(const EnglishAmount& amount) {
  const char satang[] = {'.', static_cast<char>('0' + amount.satang / 10),
                         static_cast<char>('0' + amount.satang % 10), '\0'};
  std::string text = amount.negative ? "-" : "";
  return utf16(text.append(std::to_string(amount.baht)).append(satang));
}

TEST(English, EveryAmountReadsBack) {
  std::mt19937_64 random(19'001);
  SpokenWords words;
  std::u16string text;
  for (int i = 0; i < 50'000; ++i) {
    // Lengths spread evenly, with runs of zeros and ones that leave groups empty.
    const int digits = 1 + static_cast<int>(random() % 15);
    std::uint64_t baht = 0;
    for (int d = 0; d < digits; ++d) {
      const auto kind = random() % 4;
      baht = baht * 10 + (kind == 0 ? 0 : kind == 1 ? 1 : random() % 10);
    }
    const EnglishAmount amount{baht, static_cast<int>(random() % 100), random() % 8 == 0};
    const std::u16string figures = typed(amount);
    ASSERT_EQ(readamount(figures, words, text, Style::english), NoReading::none) << utf8(figures);
    // A negative amount that comes to nothing is read as zero.
    const bool zero = amount.baht == 0 && amount.satang == 0;
    const EnglishAmount expected{amount.baht, amount.satang, amount.negative && !zero};
    ASSERT_EQ(read_english(utf8(text)), expected) << utf8(figures) << " read as " << utf8(text);
  }
}

}  // namespace
}  // namespace baht
