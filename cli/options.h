#pragma once

// The command line of baht-words.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "baht/amount.h"
#include "baht/style.h"
#include "format.h"
#include "input.h"
#include "speech/player.h"

namespace baht::cli {

// What the command line asks for, in place of reading amounts.
enum class Request { read, help, version };

// One operand: an amount given as an argument, or "-", the lines of standard input.
struct Operand {
  std::string_view amount;  // with --check, a pair's figures
  bool standard_input = false;
  std::string_view words = {};  // with --check, the pair's words, the argument after them
};

struct Options {
  Request request = Request::read;
  Input input = Input::amounts;
  Format format = Format::plain;
  Style style = Style::shown;  // how the printed reading is written
  // How much of each amount, or each pair's figures, must be an amount: all of it
  // unless --lenient is given, so that a typo is not read as another amount.
  Strictness strictness = Strictness::strict;
  bool say = false;          // speak each reading after printing it
  Pace pace = Pace::phrase;  // how --say speaks it
  // In the order given; standard input alone when no operand was given.
  std::vector<Operand> operands;
};

// Parses the arguments after the program name. "-" alone is standard input. Other
// words are amounts, except options: a word of "--" and more, and a "-" followed by a
// letter (so -5 and -.5 are amounts). "--" alone makes every later word but "-" an
// amount. An option's value follows it after = or as the next word (--style=document,
// --style document). With --check the operands but "-" go in pairs, figures and then
// words. An unknown option, a value missing or unknown, options that do not go
// together, or an operand without its pair give nullopt and the reason in `error`,
// which names a long word by its start and its length.
std::optional<Options> parse_options(std::span<const char* const> arguments, std::string& error);

// The texts of --help and --version.
[[nodiscard]] std::string usage_text();
[[nodiscard]] std::string version_text();

}  // namespace baht::cli
