#pragma once

// The command line of baht-words.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "baht/style.h"

namespace baht::cli {

struct Options {
  bool help = false;
  bool json = false;
  bool say = false;            // speak each reading after printing it
  Style style = Style::shown;  // how the printed reading is written
  // Amounts given as arguments; none means standard input is read.
  std::vector<std::string_view> amounts;
};

// Parses the arguments after the program name. Amounts may begin with "-" (-5 is an
// amount); only words starting with "--" are options, and "--" alone makes every
// later argument an amount. An unknown option gives nullopt and the reason in `error`.
std::optional<Options> parse_options(std::span<const char* const> arguments, std::string& error);

extern const std::string_view usage;

}  // namespace baht::cli
