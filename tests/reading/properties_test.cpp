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
#include "reading_checks.h"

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
  auto found = std::find(digits.begin(), digits.end(), word);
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

TEST(Invariants, HoldForAnyText) {
  std::mt19937_64 random(7);
  checks::ReadingChecks checks;
  for (int i = 0; i < 200000; ++i) {
    const std::u16string typed = random_text(random);
    const checks::Broken broken = checks.all(typed, utf8(typed));
    ASSERT_TRUE(broken.empty()) << broken << ": " << utf8(typed);
  }
}

}  // namespace
}  // namespace baht
