#include "english_reader.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace baht::checks {
namespace {

constexpr std::array<std::string_view, 20> small_numbers{
    "Zero",     "One",     "Two",     "Three",     "Four",     "Five",    "Six",
    "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
    "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr std::array<std::string_view, 10> tens{"",      "",      "Twenty",  "Thirty", "Forty",
                                                "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
// Powers of a thousand, from a thousand up.
constexpr std::array<std::string_view, 4> scales{"Thousand", "Million", "Billion", "Trillion"};

std::optional<int> index_in(std::string_view word, auto& list, int from, int to) {
  for (int i = from; i <= to; ++i) {
    if (list[static_cast<std::size_t>(i)] == word) return i;
  }
  return std::nullopt;
}

class Reader {
 public:
  explicit Reader(std::string_view text) {
    // Words stand between single blanks: an empty word is a fault.
    for (std::size_t start = 0;;) {
      const std::size_t blank = text.find(' ', start);
      words_.push_back(text.substr(start, blank - start));
      if (blank == std::string_view::npos) break;
      start = blank + 1;
    }
  }

  std::optional<EnglishAmount> amount() {
    EnglishAmount amount;
    if (take("Minus")) amount.negative = true;
    const std::optional<std::uint64_t> number = this->number();
    if (!number) return std::nullopt;
    if (take("Satang")) {
      // Satang alone: one to ninety-nine of them, and nothing after.
      if (!at_end() || *number == 0 || *number > 99 || !satang_form_) return std::nullopt;
      amount.satang = static_cast<int>(*number);
      return amount;
    }
    if (!take("Baht")) return std::nullopt;
    amount.baht = *number;
    if (take("Only")) return at_end() ? std::optional(amount) : std::nullopt;
    // Baht, and the satang after them: a number of baht that is not zero.
    if (*number == 0 || !take("and")) return std::nullopt;
    const std::optional<int> satang = below_a_hundred();
    if (!satang || *satang == 0 || !take("Satang") || !at_end()) return std::nullopt;
    amount.satang = *satang;
    return amount;
  }

 private:
  bool at_end() const { return next_ == words_.size(); }
  std::string_view peek() const { return at_end() ? std::string_view{} : words_[next_]; }
  bool take(std::string_view word) {
    if (peek() != word) return false;
    ++next_;
    return true;
  }

  // One word of 1 to 99: Seven, Seventeen, Seventy, Seventy-Seven.
  std::optional<int> below_a_hundred() {
    const std::string_view word = peek();
    std::optional<int> value;
    if (const auto hyphen = word.find('-'); hyphen != std::string_view::npos) {
      const auto ten = index_in(word.substr(0, hyphen), tens, 2, 9);
      const auto unit = index_in(word.substr(hyphen + 1), small_numbers, 1, 9);
      if (ten && unit) value = *ten * 10 + *unit;
    } else if (const auto ten = index_in(word, tens, 2, 9)) {
      value = *ten * 10;
    } else {
      value = index_in(word, small_numbers, 1, 19);
    }
    if (value) ++next_;
    return value;
  }

  // 1 to 999: Seven Hundred, Seven Hundred Seventy-Seven, Seventy-Seven.
  std::optional<int> group() {
    int value = 0;
    bool any = false;
    if (next_ + 1 < words_.size() && words_[next_ + 1] == "Hundred") {
      const auto hundreds = index_in(words_[next_], small_numbers, 1, 9);
      if (!hundreds) return std::nullopt;
      next_ += 2;
      value = *hundreds * 100;
      any = true;
    }
    if (const auto rest = below_a_hundred()) {
      value += *rest;
      any = true;
    }
    if (!any) return std::nullopt;
    return value;
  }

  // Zero alone, or groups of three places, each but the last one named by its scale,
  // the scales falling from group to group.
  std::optional<std::uint64_t> number() {
    if (take("Zero")) return 0;
    std::uint64_t value = 0;
    int last_scale = static_cast<int>(scales.size());
    const std::size_t start = next_;
    for (;;) {
      const std::optional<int> group = this->group();
      if (!group) return std::nullopt;
      const auto scale = index_in(peek(), scales, 0, static_cast<int>(scales.size()) - 1);
      if (!scale) {
        value += static_cast<std::uint64_t>(*group);
        break;
      }
      if (*scale >= last_scale) return std::nullopt;
      last_scale = *scale;
      ++next_;
      std::uint64_t power = 1;
      for (int k = 0; k <= *scale; ++k) power *= 1000;
      value += static_cast<std::uint64_t>(*group) * power;
      // A group follows only where a number goes on: not before Baht or Satang.
      if (peek() == "Baht" || peek() == "Satang") break;
    }
    // Satang are a single word below a hundred.
    satang_form_ = next_ == start + 1 && value < 100;
    return value;
  }

  std::vector<std::string_view> words_;
  std::size_t next_ = 0;
  bool satang_form_ = false;
};

}  // namespace

std::optional<EnglishAmount> read_english(std::string_view text) {
  return Reader(text).amount();
}

}  // namespace baht::checks
