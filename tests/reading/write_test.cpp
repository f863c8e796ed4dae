// The writer of readings: an amount given as its value, written in a style, as its
// figures read.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "test_text.h"

namespace baht {
namespace {

using testing::entries_of;

ExactAmount amount_of(std::string_view baht, int satang, bool negative = false) {
  ExactAmount amount;
  std::copy(baht.begin(), baht.end(), amount.digits.begin());
  amount.length = static_cast<std::uint8_t>(baht.size());
  amount.satang = satang;
  amount.negative = negative;
  return amount;
}

// The figures that read as `amount` in every style: a negative zero is what a negative
// amount that rounds to zero satang reads as.
std::string figures_of(const ExactAmount& amount) {
  std::string figures;
  appendfigures(amount, figures, Grouping::none);
  if (amount.negative && amount.is_zero()) figures += '1';
  return figures;
}

// In every style and form, the amount written is what its figures read: the text, the
// words spoken and why there is no reading.
void expect_written_as_read(const ExactAmount& amount) {
  const std::string figures = figures_of(amount);
  for (const StyleTexts& style : style_texts) {
    SpokenWords read_words;
    std::u16string read;
    const NoReading why = readamount(utf16(figures), read_words, read, style.style);
    SpokenWords words;
    words.append(u"left from before");
    std::u16string text = u"left from before";
    EXPECT_EQ(writeamount(amount, words, text, style.style), why) << figures << " " << style.name;
    EXPECT_EQ(utf8(text), utf8(read)) << figures << " " << style.name;
    EXPECT_EQ(entries_of(words), entries_of(read_words)) << figures << " " << style.name;
    std::string text8;
    SpokenWords words8;
    EXPECT_EQ(writeamount(amount, words8, text8, style.style), why) << figures;
    EXPECT_EQ(text8, utf8(read)) << figures << " " << style.name;
  }
}

TEST(WriteAmount, WritesWhatItsFiguresRead) {
  const std::vector<ExactAmount> edges{amount_of("0", 0),
                                       amount_of("0", 1),
                                       amount_of("0", 21),
                                       amount_of("1", 0),
                                       amount_of("11", 0),
                                       amount_of("101", 1),
                                       amount_of("1000001", 0),
                                       amount_of("21", 50),
                                       amount_of("5", 0, true),
                                       amount_of("0", 0, true),
                                       amount_of("0", 50, true),
                                       amount_of("1000000000000", 0),
                                       amount_of("999999999999999", 99)};
  for (const ExactAmount& amount : edges) expect_written_as_read(amount);
  std::mt19937_64 random(2027);
  for (int i = 0; i < 2'000; ++i) {
    const std::string baht = std::to_string(random() % 1'000'000'000'000'000);
    expect_written_as_read(amount_of(baht, static_cast<int>(random() % 100), random() % 4 == 0));
    if (::testing::Test::HasFailure()) return;
  }
}

TEST(WriteAmount, AnAmountThatIsNoneHasNoReading) {
  ExactAmount sixteen_digits = amount_of("999999999999999", 0);
  sixteen_digits.length = 16;
  ExactAmount not_digits = amount_of("12", 0);
  not_digits.digits[1] = 'x';
  const ExactAmount cases[] = {amount_of("", 0), sixteen_digits,      amount_of("05", 0),
                               not_digits,       amount_of("5", 100), amount_of("5", -1)};
  for (const ExactAmount& amount : cases) {
    SpokenWords words;
    std::u16string text;
    EXPECT_EQ(writeamount(amount, words, text, Style::spreadsheet), NoReading::invalid)
        << static_cast<int>(amount.length) << " " << amount.satang;
    EXPECT_EQ(words.wordcount, 0);
    EXPECT_EQ(text, message(NoReading::invalid));
  }
}

// The reader of figures gives the amount with its sign, whatever a style makes of it,
// which writeamount then writes.
TEST(ReadFigures, TheAmountWithItsSignOrWhyNone) {
  struct Case {
    std::string_view typed;
    Strictness strictness;
    NoReading why;
    std::string_view figures;  // of the amount, when there is one
    std::size_t position;
  };
  const Case cases[] = {
      {"21.50", Strictness::lenient, NoReading::none, "21.50", 0},
      {"-5", Strictness::lenient, NoReading::none, "-5.00", 0},
      {"-0.004", Strictness::lenient, NoReading::none, "-0.00", 0},
      {"-0", Strictness::lenient, NoReading::none, "0.00", 0},
      {"1e15", Strictness::lenient, NoReading::too_large, "", 0},
      {"12abc", Strictness::strict, NoReading::not_whole, "", 2},
      {"  $5", Strictness::lenient, NoReading::no_start, "", 2},
  };
  for (const Case& c : cases) {
    const FiguresReading read = readfigures(c.typed, c.strictness);
    EXPECT_EQ(read.why, c.why) << c.typed;
    EXPECT_EQ(read.position, c.position) << c.typed;
    EXPECT_FALSE(read.nothing) << c.typed;
    if (c.why != NoReading::none) continue;
    std::string figures;
    appendfigures(read.amount, figures);
    EXPECT_EQ(figures, c.figures) << c.typed;
  }
  EXPECT_TRUE(readfigures(" \t").nothing);
}

}  // namespace
}  // namespace baht
