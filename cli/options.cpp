#include "options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "amount_label.h"
#include "baht/thai_marks.h"
#include "baht/utf8.h"
#include "baht/version.h"

namespace baht::cli {
namespace {

bool set_style(Options& options, std::string_view name) {
  const auto* style = std::ranges::find(style_texts, name, &StyleTexts::name);
  if (style == style_texts.end()) return false;
  options.style = style->style;
  return true;
}

// The styles' names as a message lists them: shown, document, spreadsheet or english.
const std::string style_names = [] {
  std::string names;
  for (std::size_t i = 0; i < style_texts.size(); ++i) {
    if (i > 0) names += i + 1 < style_texts.size() ? ", " : " or ";
    names += style_texts[i].name;
  }
  return names;
}();

// The speaking rates' names, for --rate.
struct RateName {
  std::string_view name;
  Pace pace;
};
constexpr std::array rate_names{RateName{"normal", Pace::phrase}, RateName{"slow", Pace::slow}};

bool set_rate(Options& options, std::string_view name) {
  const auto* rate = std::ranges::find(rate_names, name, &RateName::name);
  if (rate == rate_names.end()) return false;
  options.pace = rate->pace;
  return true;
}

// A flag sets one member of the options to one value.
template <auto member, auto value>
bool set_flag(Options& options, std::string_view /*no value*/) {
  options.*member = value;
  return true;
}

struct Option {
  std::string_view short_name;  // empty when there is none
  std::string_view long_name;
  // An option with a value is written long_name=VALUE or long_name VALUE; `set`
  // refuses a value it does not know. A flag's `set` is given an empty value.
  bool takes_value;
  bool (*set)(Options&, std::string_view value);
  // What the value is and may be, for the message when it is not one of them.
  std::string_view value_name = {};
  std::string_view values = {};
};

// Every option; one more option is one more row.
const std::array options_table{
    Option{"", "--json", false, set_flag<&Options::format, Format::json>},
    Option{"", "--say", false, set_flag<&Options::say, true>},
    Option{"", "--words", false, set_flag<&Options::input, Input::words>},
    Option{"", "--check", false, set_flag<&Options::input, Input::pairs>},
    Option{"", "--lenient", false, set_flag<&Options::strictness, Strictness::lenient>},
    // Strict reading is the default: kept for the scripts that ask for it.
    Option{"", "--strict", false, set_flag<&Options::strictness, Strictness::strict>},
    Option{"", "--style", true, set_style, "style", style_names},
    Option{"", "--rate", true, set_rate, "rate", "normal or slow"},
    Option{"-h", "--help", false, set_flag<&Options::request, Request::help>},
    Option{"-V", "--version", false, set_flag<&Options::request, Request::version>},
};

// Options that do nothing with one another, or ask for opposites: the first of a row
// with any of the rest. --check prints neither readings nor figures, and the figures
// of --words have no style, nor its words a strictness: they are read whole in any
// case.
struct Exclusion {
  std::string_view option;
  std::array<std::string_view, 4> others;  // the empty ones are none
};
constexpr std::array exclusions{
    Exclusion{"--check", {"--json", "--say", "--style"}},
    Exclusion{"--words", {"--check", "--style", "--strict", "--lenient"}},
    Exclusion{"--lenient", {"--strict"}},
};

// The first pair of options given that do not go together, as a message; empty when
// there is none.
std::string excluded(std::span<const std::string_view> given) {
  for (const Exclusion& exclusion : exclusions) {
    if (std::ranges::find(given, exclusion.option) == given.end()) continue;
    for (const std::string_view other : exclusion.others) {
      if (!other.empty() && std::ranges::find(given, other) != given.end()) {
        return "options " + std::string(exclusion.option) + " and " + std::string(other) +
               " do not go together";
      }
    }
  }
  return {};
}

// With --check, each operand but "-" and the one after it make a pair, figures and
// words; false, with the reason in `error`, for one without its words.
bool pair_operands(std::vector<Operand>& operands, std::string& error) {
  std::vector<Operand> pairs;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    if (operands[i].standard_input) {
      pairs.push_back(operands[i]);
      continue;
    }
    if (i + 1 == operands.size() || operands[i + 1].standard_input) {
      error = "--check takes its operands in pairs, FIGURES WORDS: " +
              amount_label(operands[i].amount) + " has no words after it";
      return false;
    }
    pairs.push_back({.amount = operands[i].amount, .words = operands[i + 1].amount});
    ++i;
  }
  operands = std::move(pairs);
  return true;
}

// The row of the option called `name`, or null.
const Option* find_option(std::string_view name) {
  for (const Option& option : options_table) {
    if (name == option.long_name || (!option.short_name.empty() && name == option.short_name)) {
      return &option;
    }
  }
  return nullptr;
}

bool looks_like_option(std::string_view word) {
  return word.starts_with("--") ||
         (word.size() >= 2 && word[0] == '-' && std::isalpha(static_cast<unsigned char>(word[1])));
}

// The columns `text` takes in a terminal: one a character, none for the Thai vowel and
// tone marks drawn above or below the letter before them.
std::size_t columns(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const DecodedCharacter c = decode_utf8(text, at);
    at += c.length;
    if (!is_thai_combining_mark(c.value)) ++count;
  }
  return count;
}

// The help's list of styles: each name, then its description, wrapped at the blanks
// so that no line passes the last column and continued under itself.
std::string style_list() {
  constexpr std::size_t name_column = 19;
  constexpr std::size_t text_column = 32;
  constexpr std::size_t last_column = 78;
  std::string list;
  for (const StyleTexts& style : style_texts) {
    std::string line = std::string(name_column, ' ').append(style.name);
    line.resize(std::max(text_column, line.size() + 1), ' ');
    std::size_t used = line.size();
    bool line_empty = true;
    for (std::string_view rest = style.description; !rest.empty();) {
      const std::size_t blank = std::min(rest.find(' '), rest.size());
      const std::string_view word = rest.substr(0, blank);
      rest.remove_prefix(std::min(blank + 1, rest.size()));
      if (!line_empty && used + 1 + columns(word) > last_column) {
        list += line + '\n';
        line.assign(text_column, ' ');
        used = text_column;
        line_empty = true;
      }
      if (!line_empty) {
        line += ' ';
        ++used;
      }
      line += word;
      used += columns(word);
      line_empty = false;
    }
    list += line + '\n';
  }
  return list;
}

constexpr std::string_view usage_before_styles =
    R"(Usage: baht-words [OPTION]... [AMOUNT]...
Print each AMOUNT of money in Thai words, one line per amount.

The line is the reading the Baht Reader window shows for that text (21.50 gives
ยี่สิบเอ็ดบาทห้าสิบสตางค์), for a text that is all of it an amount: a sign,
digits grouped in threes by commas or blanks if at all, a point with digits
after it, and the currency marks ฿ or THB before and ฿ or บาท after. Anything
else has no reading, and its diagnostic says where the amount stops (12abc: not
an amount after "12": "abc"). With no AMOUNT, or where an AMOUNT is -, read
standard input, one amount per line (LF or CRLF), answering each line as soon as
it is complete.

      --json     print one JSON object per line instead:
                   {"amount": "21.50", "figures": "21.50", "reading": "...",
                    "words": [...], "clips": [...], "clip_sources": [...],
                    "error": null, "position": null}
                 "figures" is the amount read, in figures without grouping
                 (-5.00, 1250.50), null without a reading; "reading" is the
                 text in the chosen style; "words" holds
                 every entry of the spoken-word list in order, empty entries
                 included; "clips" the clip files the Sound button would play,
                 in order, without ".wav"; "clip_sources" where each of them
                 comes from: "own" (your recording), "shipped" or "missing";
                 "error" is null, "invalid", "too_large", "no_start",
                 "no_digit", "not_whole" (more than an amount) or "too_long";
                 "position" is the number of characters before where the
                 amount stops, for "not_whole", or before the character that
                 cannot start one, for "no_start", and null otherwise
      --say      also speak each reading, as the Sound button does
      --rate=RATE, --rate RATE
                 how --say speaks: normal, one phrase at the pace of speech
                 (the default), or slow, word by word, each word said in full
                 with a pause after it, for learners
      --words    read each AMOUNT, or line, as an amount written in Thai words
                 and print it in figures: หนึ่งร้อยเอ็ดบาทถ้วน gives 101.00, and
                 with --json {"text": "...", "baht": "101", "satang": 0,
                 "negative": false, "figures": "101.00", "styles": [...],
                 "error": null, "position": null}; "figures" are without
                 grouping, as with --json alone; "styles" lists the styles
                 that write exactly that text; for a text that says no amount
                 "error" is its reason and "position" the number of
                 characters before the first word that does not fit
      --check    read each line as FIGURES<TAB>WORDS, or the AMOUNTs two at a
                 time as FIGURES WORDS, and print a line for each pair that
                 does not say the same amount ("line 3: the words say
                 1,001.00, the figures 101.00"), or where a side says none
      --lenient  read each amount, or a pair's figures, as the window reads
                 them: as far as the text is an amount, passing over the rest
                 and grouping commas wherever they stand (12abc is twelve baht,
                 1,5 fifteen, 1.2.3 one baht twenty satang)
      --strict   read an amount, or a pair's figures, only when all of it is
                 one, as is the default: kept for the scripts that give it
      --style=STYLE, --style STYLE
                 write each reading in STYLE:
)";

constexpr std::string_view usage_after_styles =
    R"(                 The words spoken and listed are the Thai reading's in every
                 style, the English one included.
  -h, --help     display this help and exit
  -V, --version  output version information and exit
      --         take every later argument as an amount, except -

An amount may start with - followed by something other than a letter (-5 is an
amount without a reading). An amount without a reading (more than an amount, a
start that no amount has, no digit, negative, not a whole number of baht, or
10^15 baht or more) prints an empty line, and a line on standard error that
names the amount and the reason, control characters escaped. In the spreadsheet
and English styles a negative amount is read, as ลบห้าบาทถ้วน and Minus Five Baht
Only for -5, and counts as read, but nothing is spoken or listed for it. A line
of nothing but blanks prints an empty line and counts as read.

A line of standard input longer than 1 MiB (1048576 bytes, without its LF or
CRLF) is not read, whatever it holds: it prints an empty line, or JSON with
"error": "too_long" and the line's first 32 bytes as "amount", and a line on
standard error that names it by its start and its length. The lines after it are
read as usual, and memory stays bounded whatever the input.

Standard input must be text in UTF-8. Input that looks like UTF-16, or holds a
NUL byte or bytes that are not UTF-8, is refused at the first line that shows
it, with one line on standard error that says what it looks like and where; that
line and those after it are not read. Amounts given as arguments are read as
they are, each byte that is not UTF-8 as U+FFFD, which no amount holds.

Exit status:
 0  every amount was read (with --check: every pair agreed)
 1  an amount had no reading, or a line was too long to be read (with --check: a
    pair did not agree, or a side said no amount)
 2  usage error
 3  write error: standard output could not be written (on a closed pipe the
    program ends at once, by SIGPIPE, or with this status and no message when
    SIGPIPE is ignored)
 4  read error: standard input could not be read
 5  out of memory; the lines before it were printed
 6  standard input is not text in UTF-8; the lines before it were printed
)";

}  // namespace

std::string usage_text() {
  return std::string(usage_before_styles) + style_list() + std::string(usage_after_styles);
}

std::string version_text() {
  return std::string("baht-words ") + baht::version +
         "\nCopyright (C) The Baht Reader authors.\n"
         "MIT License: free to use, change and share, without warranty.\n";
}

std::optional<Options> parse_options(std::span<const char* const> arguments, std::string& error) {
  Options options;
  bool only_amounts = false;
  std::vector<std::string_view> given;  // the long names of the options given
  for (auto next = arguments.begin(); next != arguments.end(); ++next) {
    const std::string_view word = *next;
    if (word == "-") {
      options.operands.push_back({.amount = {}, .standard_input = true});
    } else if (only_amounts || !looks_like_option(word)) {
      options.operands.push_back({.amount = word});
    } else if (word == "--") {
      only_amounts = true;
    } else {
      const std::size_t equals = word.find('=');
      const bool valued = equals != std::string_view::npos;
      const std::string_view name = word.substr(0, equals);
      const Option* found = find_option(name);
      // Words are named as amounts are: a long one by its start and its length.
      if (found == nullptr) {
        error = "unknown option " + amount_label(word);
        return std::nullopt;
      }
      if (!found->takes_value && valued) {
        error = "option " + std::string(name) + " takes no value";
        return std::nullopt;
      }
      // A value is given as --style=VALUE or as the next word, --style VALUE.
      std::string_view value;
      if (valued) {
        value = word.substr(equals + 1);
      } else if (found->takes_value) {
        if (next + 1 == arguments.end()) {
          error = "option " + std::string(name) + " needs a value: " + std::string(name) +
                  " VALUE or " + std::string(name) + "=VALUE";
          return std::nullopt;
        }
        value = *++next;
      }
      if (!found->set(options, value)) {
        error = "unknown " + std::string(found->value_name) + " " + amount_label(value) + " (" +
                std::string(found->values) + ")";
        return std::nullopt;
      }
      given.push_back(found->long_name);
    }
  }
  error = excluded(given);
  if (!error.empty()) return std::nullopt;
  if (options.input == Input::pairs && !pair_operands(options.operands, error)) {
    return std::nullopt;
  }
  if (options.operands.empty()) options.operands.push_back({.amount = {}, .standard_input = true});
  return options;
}

}  // namespace baht::cli
