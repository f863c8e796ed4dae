#include "options.h"

#include <algorithm>
#include <array>
#include <utility>

namespace baht::cli {

namespace {

constexpr std::array<std::pair<std::string_view, Style>, 3> style_names{{
    {"shown", Style::shown},
    {"document", Style::document},
    {"spreadsheet", Style::spreadsheet},
}};

}  // namespace

const std::string_view usage =
    R"(Usage: baht-words [--json] [--say] [--style=STYLE] [--] [AMOUNT...]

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
           play, in order, without ".wav"; "error" is null, "invalid",
           "too_large" or "no_digit".
  --say    also speak each reading, as the Sound button does
  --style=STYLE
           write each reading in STYLE:
             shown        as the window shows it (the default)
             document     with ถ้วน after a whole number of baht, as cheques
                          and invoices write amounts
             spreadsheet  as spreadsheets' BAHTTEXT writes it: the document
                          style with หนึ่ง for a final one but after a ten, and
                          a negative amount read with ลบ before it
           The words spoken and listed are the same in every style.
  --help   print this help and exit
  --       take every later argument as an amount

An amount without a reading (no digit, negative, not a whole number of baht, or
10^15 baht or more) prints an empty line, and a line on standard error that names
the amount and the reason. In the spreadsheet style a negative amount is read, as
ลบห้าบาทถ้วน for -5, and counts as read, but nothing is spoken or listed for it.
A line of nothing but blanks prints an empty line and counts as read.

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
    } else if (argument.starts_with("--style=")) {
      const std::string_view name = argument.substr(argument.find('=') + 1);
      const auto* style =
          std::ranges::find(style_names, name, &std::pair<std::string_view, Style>::first);
      if (style == style_names.end()) {
        error = "unknown style " + std::string(name) + " (shown, document or spreadsheet)";
        return std::nullopt;
      }
      options.style = style->second;
    } else {
      error = "unknown option " + std::string(argument);
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace baht::cli
