#pragma once

// Helpers that make test failures readable: the Thai texts print as UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "baht/spoken_words.h"
#include "baht/utf8.h"

namespace baht::testing {

// The list's entries as UTF-8, "()" standing for an empty entry.
inline std::vector<std::string> entries_of(const SpokenWords& words) {
  std::vector<std::string> out;
  for (std::u16string_view entry : words.entries())
    out.push_back(entry.empty() ? "()" : utf8(entry));
  return out;
}

// Splits "ยี่ สิบ เอ็ด ()" into entries in the same form.
inline std::vector<std::string> entries(std::string_view spaced) {
  std::vector<std::string> out;
  while (!spaced.empty()) {
    const auto blank = spaced.find(' ');
    out.emplace_back(spaced.substr(0, blank));
    spaced = blank == std::string_view::npos ? std::string_view{} : spaced.substr(blank + 1);
  }
  return out;
}

}  // namespace baht::testing
