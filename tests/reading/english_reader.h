#pragma once

// Reads an amount written in English words back into its value, knowing nothing of
// how the engine writes them: its own words, and the convention they follow (Title
// Case, the tens hyphenated, no "and" within a number, Baht and Only, "and" before the
// Satang, Minus before a negative amount). Anything else, however close, is refused.

#include <cstdint>
#include <optional>
#include <string_view>

namespace baht::checks {

struct EnglishAmount {
  std::uint64_t baht = 0;
  int satang = 0;
  bool negative = false;
  bool operator==(const EnglishAmount&) const = default;
};

// The amount `text` writes, or nullopt when it is not one written by the convention:
//   One Hundred One Baht Only, Twenty-One Baht and Fifty Satang, Twenty-Five Satang,
//   Zero Baht Only, Minus Five Baht Only
[[nodiscard]] std::optional<EnglishAmount> read_english(std::string_view text);

}  // namespace baht::checks
