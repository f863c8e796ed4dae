#include "options.h"

namespace baht::cli {

const std::string_view usage =
    R"(Usage: baht-words [--json] [--say] [--] [AMOUNT...]

Reads each AMOUNT of money in Thai words and prints one line per amount: what the
Baht Reader window shows for that text (21.50 gives ยี่สิบเอ็ดบาทห้าสิบสตางค์).
Without an AMOUNT it reads standard input, one amount per line (LF or CRLF), until
the input ends.

Options:
  --json   print one JSON object per line instead:
           {"amount": "21.50", "reading": "...", "words": [...],
            "clips": [...], "error": null}
           "words" holds every entry of the spoken-word list in order, empty
           entries included; "clips" the clip files the Sound button would
           play, in order, without ".wav"; "error" is null, "invalid" or
           "too_large".
  --say    also speak each reading, as the Sound button does
  --help   print this help and exit
  --       take every later argument as an amount

An amount without a reading (negative, not a whole number of baht, or 10^15 baht
or more) prints an empty line, and a line on standard error that names the amount
and the reason.

Exit status: 0 when every amount was read, 1 when any amount had no reading,
2 for a usage error.
)";

std::optional<Options> parse_options(std::span<const char* const> arguments, std::string& error) {
  Options options;
  bool only_amounts = false;
  for (std::string_view argument : arguments) {
    if (only_amounts || !argument.starts_with("--")) {
      options.amounts.push_back(argument);
    } else if (argument == "--") {
      only_amounts = true;
    } else if (argument == "--help") {
      options.help = true;
    } else if (argument == "--json") {
      options.json = true;
    } else if (argument == "--say") {
      options.say = true;
    } else {
      error = "unknown option " + std::string(argument);
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace baht::cli
