#include "baht/spoken_words.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "baht/vocabulary.h"

namespace baht {
namespace {

bool all_empty(const SpokenWords& words) {
  return std::ranges::all_of(words.wordlist, [](std::u16string_view slot) { return slot.empty(); });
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

TEST(SpokenWords, AFullListKeepsItsEntries) {
  SpokenWords words;
  for (std::size_t i = 0; i < SpokenWords::slot_count; ++i) words.append(words::sip);
  words.append(words::baht);
  EXPECT_EQ(words.wordcount, 101);
  EXPECT_TRUE(std::ranges::all_of(words.wordlist, [](auto slot) { return slot == words::sip; }));
}

// Several entries at once land exactly where appending them in turn puts them, and a
// full list keeps what fits.
TEST(SpokenWords, AppendingSeveralIsAppendingEachInTurn) {
  const std::u16string_view several[] = {words::ha, u"", words::baht};
  for (std::size_t start :
       {std::size_t{0}, std::size_t{5}, SpokenWords::slot_count - 2, SpokenWords::slot_count}) {
    SpokenWords at_once, in_turn;
    for (std::size_t i = 0; i < start; ++i) {
      at_once.append(words::sip);
      in_turn.append(words::sip);
    }
    at_once.append(std::size(several), [&](std::size_t k) { return several[k]; });
    for (std::u16string_view entry : several) in_turn.append(entry);
    EXPECT_EQ(at_once.wordcount, in_turn.wordcount) << start;
    EXPECT_EQ(at_once.wordlist, in_turn.wordlist) << start;
  }
}

// Assigning entries is resetting the list and appending them, over a list of fewer
// entries, of more, and a full one, and with more entries than there are slots.
TEST(SpokenWords, AssigningIsResettingAndAppending) {
  const std::u16string_view several[] = {words::ha, u"", words::baht};
  for (std::size_t before :
       {std::size_t{0}, std::size_t{2}, std::size_t{7}, SpokenWords::slot_count}) {
    for (std::size_t count : {std::size_t{0}, std::size_t{3}, SpokenWords::slot_count + 4}) {
      SpokenWords assigned, appended;
      for (std::size_t i = 0; i < before; ++i) {
        assigned.append(words::sip);
        appended.append(words::sip);
      }
      auto entry = [&](std::size_t k) { return several[k % std::size(several)]; };
      assigned.assign(count, entry);
      appended.reset();
      appended.append(count, entry);
      EXPECT_EQ(assigned.wordcount, appended.wordcount) << before << " then " << count;
      EXPECT_EQ(assigned.wordlist, appended.wordlist) << before << " then " << count;
    }
  }
}

// Look-alike words must stay distinct, or the wrong clip would be played.
TEST(Vocabulary, LookAlikesDiffer) {
  EXPECT_NE(words::yi, words::si);
  EXPECT_NE(words::chet, words::et);
  EXPECT_EQ(words::kao.size(), 4u);
  EXPECT_NE(words::kao, u"\u0E40\u0E01\u0E32\u0E49");  // vowel before the tone mark
  std::vector<std::u16string_view> sorted(words::all.begin(), words::all.end());
  std::ranges::sort(sorted);
  EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
}

}  // namespace
}  // namespace baht
