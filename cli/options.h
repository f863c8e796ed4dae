#pragma once

// The command line of baht-words.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "baht/style.h"
#include "format.h"

namespace baht::cli {

// What the command line asks for, in place of reading amounts.
enum class Request { read, help, version };

// One operand: an amount given as an argument, or "-", the lines of standard input.
struct Operand {
  std::string_view amount;
  bool standard_input = false;
};

struct Options {
  Request request = Request::read;
  Format format = Format::plain;
  Style style = Style::shown;  // how the printed reading is written
  bool say = false;            // speak each reading after printing it
  // In the order given; standard input alone when no operand was given.
  std::vector<Operand> operands;
};

// Parses the arguments after the program name. "-" alone is standard input. Other
// words are amounts, except options: a word of "--" and more, and a "-" followed by a
// letter (so -5 and -.5 are amounts). "--" alone makes every later word but "-" an
// amount. An option's value follows it after = or as the next word (--style=document,
// --style document). An unknown option, or a value missing or unknown, gives nullopt
// and the reason in `error`, which names a long word by its start and its length.
std::optional<Options> parse_options(std::span<const char* const> arguments, std::string& error);

// The texts of --help and --version.
[[nodiscard]] std::string usage_text();
[[nodiscard]] std::string version_text();

}  // namespace baht::cli
