#include "options.h"

#include <array>
#include <cctype>

#include "baht/version.h"

namespace baht::cli {
namespace {

struct Option {
  std::string_view short_name;  // empty when there is none
  std::string_view long_name;
  void (*set)(Options&);
};

// Every option; one more option is one more row.
constexpr std::array options_table{
    Option{"", "--json", [](Options& o) { o.format = Format::json; }},
    Option{"", "--say", [](Options& o) { o.say = true; }},
    Option{"-h", "--help", [](Options& o) { o.request = Request::help; }},
    Option{"-V", "--version", [](Options& o) { o.request = Request::version; }},
};

bool looks_like_option(std::string_view word) {
  return word.starts_with("--") ||
         (word.size() >= 2 && word[0] == '-' && std::isalpha(static_cast<unsigned char>(word[1])));
}

}  // namespace

const std::string_view usage =
    R"(Usage: baht-words [OPTION]... [AMOUNT]...
Print each AMOUNT of money in Thai words, one line per amount.

The line is what the Baht Reader window shows for that text (21.50 gives
ยี่สิบเอ็ดบาทห้าสิบสตางค์). With no AMOUNT, or where an AMOUNT is -, read
standard input, one amount per line (LF or CRLF), answering each line as soon as
it is complete.

      --json     print one JSON object per line instead:
                   {"amount": "21.50", "reading": "...", "words": [...],
                    "clips": [...], "error": null}
                 "words" holds every entry of the spoken-word list in order,
                 empty entries included; "clips" the clip files the Sound
                 button would play, in order, without ".wav"; "error" is
                 null, "invalid" or "too_large"
      --say      also speak each reading, as the Sound button does
  -h, --help     display this help and exit
  -V, --version  output version information and exit
      --         take every later argument as an amount, except -

An amount may start with - followed by something other than a letter (-5 is an
amount without a reading). An amount without a reading (negative, not a whole
number of baht, or 10^15 baht or more) prints an empty line, and a line on
standard error that names the amount and the reason.

Exit status:
 0  every amount was read
 1  an amount had no reading
 2  usage error
 3  write error: standard output could not be written (on a closed pipe the
    program ends at once, by SIGPIPE, or with this status and no message when
    SIGPIPE is ignored)
 4  read error: standard input could not be read
 5  out of memory on a line too long to read; the lines before it were printed
)";

std::string version_text() {
  return std::string("baht-words ") + baht::version +
         "\nCopyright (C) The Baht Reader authors.\n"
         "MIT License: free to use, change and share, without warranty.\n";
}

std::optional<Options> parse_options(std::span<const char* const> arguments, std::string& error) {
  Options options;
  bool only_amounts = false;
  for (std::string_view word : arguments) {
    if (word == "-") {
      options.operands.push_back({.amount = {}, .standard_input = true});
    } else if (only_amounts || !looks_like_option(word)) {
      options.operands.push_back({.amount = word});
    } else if (word == "--") {
      only_amounts = true;
    } else {
      const Option* found = nullptr;
      for (const Option& option : options_table) {
        if (word == option.long_name || (!option.short_name.empty() && word == option.short_name)) {
          found = &option;
        }
      }
      if (found == nullptr) {
        error = "unknown option " + std::string(word);
        return std::nullopt;
      }
      found->set(options);
    }
  }
  if (options.operands.empty()) options.operands.push_back({.amount = {}, .standard_input = true});
  return options;
}

}  // namespace baht::cli
