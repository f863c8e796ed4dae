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

}  // namespace
}  // namespace baht
