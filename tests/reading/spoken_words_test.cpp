#include "baht/spoken_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "baht/amount.h"
#include "baht/utf8.h"
#include "baht/vocabulary.h"

namespace baht {
namespace {

bool all_empty(const SpokenWords& words) {
  return std::all_of(words.wordlist.begin(), words.wordlist.end(),
                     [](std::u16string_view slot) { return slot.empty(); }) &&
         std::all_of(words.numbers.begin(), words.numbers.end(),
                     [](std::uint8_t number) { return number == 0; });
}

TEST(SpokenWords, ResetEmptiesEverySlot) {
  SpokenWords words;
  words.append(words::baht);
  words.append(words::satang);
  words.reset();
  EXPECT_EQ(words.wordcount, 0);
  EXPECT_EQ(words.wordlist.size(), 101u);
  EXPECT_TRUE(all_empty(words));
}

TEST(SpokenWords, EmptyEntriesCountLikeWords) {
  SpokenWords words;
  words.append(words::ha);
  words.append(u"");
  words.append(words::baht);
  EXPECT_EQ(words.wordcount, 3);
  EXPECT_EQ(words.wordlist[1], u"");
  EXPECT_EQ(words.wordlist[2], words::baht);
}

// Each entry's number is its word's place in the vocabulary, the empty text's 0, as
// appended and as the amount reader lists them.
TEST(SpokenWords, EachEntryHasItsWordsNumber) {
  SpokenWords words;
  words.append(words::all[3]);
  words.append(u"");
  EXPECT_EQ(std::vector(words.entry_numbers().begin(), words.entry_numbers().end()),
            (std::vector<std::uint8_t>{4, 0}));
  for (const auto* typed : {u"999999999999999.99", u"1000001000000", u"21.50", u"0"}) {
    std::u16string text;
    readamount(typed, words, text);
    ASSERT_FALSE(words.entries().empty()) << utf8(typed);
    for (std::size_t i = 0; i < words.entries().size(); ++i) {
      const std::uint8_t number = words.numbers[i];
      EXPECT_EQ(number == 0 ? u"" : words::all[number - 1], words.entries()[i]) << utf8(typed);
    }
    // The slots after a shorter reading's entries are empty, their numbers too.
    EXPECT_TRUE(std::all_of(words.numbers.begin() + words.wordcount, words.numbers.end(),
                            [](std::uint8_t number) { return number == 0; }));
  }
  words.reset();
  EXPECT_TRUE(all_empty(words));
}

TEST(SpokenWords, AFullListKeepsItsEntries) {
  SpokenWords words;
  for (std::size_t i = 0; i < SpokenWords::slot_count; ++i) words.append(words::sip);
  words.append(words::baht);
  EXPECT_EQ(words.wordcount, 101);
  EXPECT_TRUE(std::all_of(words.wordlist.begin(), words.wordlist.end(),
                          [](auto slot) { return slot == words::sip; }));
}

// Look-alike words must stay distinct, or the wrong clip would be played.
TEST(Vocabulary, LookAlikesDiffer) {
  EXPECT_NE(words::yi, words::si);
  EXPECT_NE(words::chet, words::et);
  EXPECT_EQ(words::kao.size(), 4u);
  EXPECT_NE(words::kao, u"\u0E40\u0E01\u0E32\u0E49");  // vowel before the tone mark
  std::vector<std::u16string_view> sorted(words::all.begin(), words::all.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

// Each word's role and value in the table, which the engine makes its lists of words
// from, say where the readings use it.
TEST(Vocabulary, RolesSayWhereTheReadingsUseEachWord) {
  const auto entries_of = [](std::u16string_view typed) {
    SpokenWords words;
    std::u16string text;
    readamount(typed, words, text);
    return std::vector<std::u16string_view>(words.entries().begin(), words.entries().end());
  };
  for (const words::Row& row : words::rows) {
    SCOPED_TRACE(utf8(row.word));
    std::u16string power_of_ten =
        u"1" + std::u16string(static_cast<std::size_t>(std::max(row.value, 0)), u'0');
    std::vector<std::u16string_view> expected;
    std::vector<std::u16string_view> read;
    switch (row.role) {
      case words::Role::digit:
        // The digit alone: ศูนย์บาท, หนึ่งบาท, ห้าบาท.
        read = entries_of(std::u16string(1, static_cast<char16_t>(u'0' + row.value)));
        expected = row.value == 0 ? std::vector{row.word, words::baht}
                                  : std::vector{row.word, std::u16string_view{}, words::baht};
        break;
      case words::Role::place:
      case words::Role::million:
        // One of the place: สิบ alone, หนึ่งร้อย, หนึ่งล้าน, then the zeros' empty entries.
        read = entries_of(power_of_ten);
        ASSERT_GE(read.size(), 2u);
        expected = {read[0], row.word};
        read.resize(2);
        break;
      case words::Role::last_one:
        read = entries_of(u"11");  // สิบเอ็ด
        expected = {std::u16string_view{}, words::sip, row.word, std::u16string_view{},
                    words::baht};
        break;
      case words::Role::tens_two:
        read = entries_of(u"20");  // ยี่สิบ
        expected = {row.word, words::sip, words::baht};
        break;
      case words::Role::unit:
        // The units of 1 and 0.01: หนึ่งบาท, หนึ่งสตางค์.
        read = entries_of(row.value == 0 ? u"1" : u"0.01");
        expected = {words::nueng, std::u16string_view{}, row.word};
        break;
    }
    EXPECT_EQ(read, expected);
  }
}

}  // namespace
}  // namespace baht
