// Properties that hold for every input, checked on many generated ones: they catch
// whole classes of faults that a table of examples can miss.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>

#include "baht/amount.h"
#include "baht/utf8.h"
#include "baht/vocabulary.h"

namespace baht {
namespace {

// Turns the spoken words back into an amount, knowing nothing of how they were made:
// digit words set a pending digit, place words multiply it into the current group,
// and "million" shifts everything read so far by six places.
struct Amount {
  std::uint64_t baht = 0;
  int satang = 0;
  bool operator==(const Amount&) const = default;
};

std::optional<int> digit_of(std::u16string_view word) {
  constexpr std::array<std::u16string_view, 10> digits{
      words::sun, words::nueng, words::song, words::sam,  words::si,
      words::ha,  words::hok,   words::chet, words::paet, words::kao};
  if (word == words::et) return 1;
  if (word == words::yi) return 2;
  auto found = std::ranges::find(digits, word);
  if (found == digits.end()) return std::nullopt;
  return static_cast<int>(found - digits.begin());
}

std::optional<std::uint64_t> power_of(std::u16string_view word) {
  constexpr std::array<std::pair<std::u16string_view, std::uint64_t>, 5> places{
      {{words::sip, 10},
       {words::roi, 100},
       {words::phan, 1000},
       {words::muen, 10000},
       {words::saen, 100000}}};
  for (auto [place, power] : places) {
    if (word == place) return power;
  }
  return std::nullopt;
}

Amount decode(std::span<const std::u16string_view> spoken) {
  Amount amount;
  std::uint64_t millions = 0, group = 0, pending = 0;
  bool has_pending = false;
  auto number = [&] {
    std::uint64_t value = millions + group + pending;
    millions = group = pending = 0;
    has_pending = false;
    return value;
  };
  for (std::u16string_view word : spoken) {
    if (word.empty()) continue;
    if (auto digit = digit_of(word)) {
      pending = static_cast<std::uint64_t>(*digit);
      has_pending = true;
    } else if (auto power = power_of(word)) {
      group += (has_pending ? pending : 1) * *power;  // "sip" alone is ten
      pending = 0;
      has_pending = false;
    } else if (word == words::lan) {
      millions = (millions + group + pending) * 1'000'000;
      group = pending = 0;
      has_pending = false;
    } else if (word == words::baht) {
      amount.baht = number();
    } else if (word == words::satang) {
      amount.satang = static_cast<int>(number());
    }
  }
  return amount;
}

TEST(RoundTrip, ReadingsDecodeToTheAmount) {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<int> digit_count(1, 15);
  std::uniform_int_distribution<int> satang_of(0, 99);
  SpokenWords words;
  std::u16string shown;
  for (int i = 0; i < 20000; ++i) {
    const int digits = digit_count(random);
    std::uint64_t limit = 1;
    for (int d = 0; d < digits; ++d) limit *= 10;
    const Amount expected{random() % limit, satang_of(random)};
    const std::string typed = std::to_string(expected.baht) + "." +
                              (expected.satang < 10 ? "0" : "") + std::to_string(expected.satang);
    ASSERT_EQ(readamount(utf16(typed), words, shown), NoReading::none) << typed;
    ASSERT_EQ(decode(words.entries()), expected) << typed << " read as " << utf8(shown);
  }
}

// Random texts from characters that matter to the parse, and some that do not.
std::u16string random_text(std::mt19937_64& random) {
  constexpr std::u16string_view alphabet =
      u"0123456789000999..........,,  \t\n-+eEdD&HhOoxa๐๑๕๙ก\u0E48\xD800\xDC00\xFFFF"
      u"฿฿TtBb\u00A0\uFEFF\u200B";
  std::uniform_int_distribution<std::size_t> length(0, 40);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::u16string text(length(random), u' ');
  for (char16_t& c : text) c = alphabet[pick(random)];
  return text;
}

std::u16string with_et_for_nueng(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(words::nueng)) {
      out += words::et;
      i += words::nueng.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// A style changes only the text: the words spoken stay the program's reading.
void check_styles(std::u16string_view typed, NoReading why, const SpokenWords& words,
                  const std::u16string& shown) {
  const std::string context = utf8(typed);
  SpokenWords styled_words;
  std::u16string styled;
  const bool whole_baht = !words.entries().empty() && words.entries().back() == words::baht;

  ASSERT_EQ(readamount(typed, styled_words, styled, Style::document), why) << context;
  ASSERT_EQ(styled_words.wordlist, words.wordlist) << context;
  ASSERT_EQ(styled, shown + (whole_baht ? u"ถ้วน" : u"")) << context;

  const NoReading spreadsheet_why = readamount(typed, styled_words, styled, Style::spreadsheet);
  ASSERT_EQ(styled_words.wordlist, words.wordlist) << context;
  if (spreadsheet_why != why) {
    // A negative amount is read in the spreadsheet style alone, unless it is too large.
    ASSERT_EQ(why, NoReading::invalid) << context;
    ASSERT_NE(spreadsheet_why, NoReading::invalid) << context;
    if (spreadsheet_why == NoReading::none) {
      ASSERT_TRUE(styled.starts_with(u"ลบ")) << context;
    }
  } else if (why == NoReading::none) {
    // Past a minus and an "exactly", the texts differ only where one is written
    // หนึ่ง rather than เอ็ด.
    std::u16string_view body = styled;
    if (body.starts_with(u"ลบ")) body.remove_prefix(2);
    if (whole_baht) body.remove_suffix(4);
    ASSERT_EQ(with_et_for_nueng(body), with_et_for_nueng(shown)) << context;
  }
}

TEST(Invariants, HoldForAnyText) {
  std::mt19937_64 random(7);
  SpokenWords words;
  std::u16string shown;
  for (int i = 0; i < 200000; ++i) {
    const std::u16string typed = random_text(random);
    const NoReading why = readamount(typed, words, shown);
    const std::string context = utf8(typed);

    ASSERT_LE(words.wordcount, 62) << context;
    ASSERT_TRUE(std::ranges::all_of(words.wordlist.begin() + words.wordcount, words.wordlist.end(),
                                    [](std::u16string_view slot) { return slot.empty(); }))
        << context;
    std::u16string spoken;
    for (std::u16string_view entry : words.entries()) {
      ASSERT_TRUE(entry.empty() || std::ranges::find(words::all, entry) != words::all.end())
          << context;
      spoken += entry;
    }
    if (why == NoReading::none) {
      ASSERT_EQ(shown, spoken) << context;
    } else {
      ASSERT_EQ(words.wordcount, 0) << context;
      ASSERT_EQ(shown, message(why)) << context;
    }
    check_styles(typed, why, words, shown);
  }
}

}  // namespace
}  // namespace baht
