#include "window/command_line.h"

#include <algorithm>
#include <utility>

#include <QString>

namespace {

// The program's own options.
constexpr std::array<std::pair<std::string_view, Launch>, 5> own_options{{
    {"--check-clips", Launch::check_clips},
    {"-h", Launch::help},
    {"--help", Launch::help},
    {"-V", Launch::version},
    {"--version", Launch::version},
}};

// A word as a message names it: whole, or when long by its first characters and its
// length, so that a huge argument does not come back whole.
std::string quoted(std::string_view word) {
  constexpr qsizetype longest_whole = 40;
  constexpr qsizetype start_characters = 32;
  const QString text = QString::fromLocal8Bit(word.data(), static_cast<qsizetype>(word.size()));
  if (text.size() <= longest_whole) return '"' + text.toStdString() + '"';
  return '"' + text.first(start_characters).toStdString() + "\"... (" +
         std::to_string(word.size()) + " bytes)";
}

// The row of Qt's option that `word` is, written with one dash or two, or null.
const QtOption* qt_option(std::string_view word) {
  if (word.starts_with("--")) word.remove_prefix(1);
  const std::string_view name = word.substr(0, word.find('='));
  const auto* found = std::ranges::find(qt_options, name, &QtOption::name);
  if (found == qt_options.end()) return nullptr;
  const bool set = name.size() < word.size();
  if (set && found->value != QtOption::Value::next_or_set) return nullptr;
  return found;
}

}  // namespace

const std::string_view help_text =
    R"(Usage: baht-reader [--check-clips | --help | --version] [QT-OPTION]...

Opens the Baht Reader window. Type an amount of money into it and, on every
keystroke, it shows the amount in Thai words; the Sound button (Alt+S) speaks
the reading, one recorded word after another.

Each recorded word is taken from $XDG_DATA_HOME/baht-reader/voice (by default
~/.local/share/baht-reader/voice) when you have recorded it in your own voice
(right-click the window: Record my voice), and otherwise from the clips shipped
in ../share/baht-reader/clips beside the program.

Options:
  --check-clips  print where each recorded word is taken from, and why it would
                 not play if it would not
  -h, --help     print this help and exit
  -V, --version  print the version and exit

Qt's own options, such as -platform NAME or -reverse, are accepted too. Any
other argument is a usage error: the program then says so and exits with
status 2, without opening the window.

Exit status:
 0  the window was closed (with --check-clips: every word would play)
 1  with --check-clips: a word's clip is missing or would not play, a file in
    your own folder stands where a recording would but cannot be used, or a
    recording in the folder of version 1.0.0 could not be moved into it
 2  usage error
Ctrl-C and SIGTERM end the program by that signal (130 or 143 in a shell).
)";

Launch read_command_line(std::span<const char* const> arguments, std::string& error) {
  Launch launch = Launch::window;
  for (auto next = arguments.begin(); next != arguments.end(); ++next) {
    const std::string_view word = *next;
    const auto* own =
        std::ranges::find(own_options, word, &std::pair<std::string_view, Launch>::first);
    if (own != own_options.end()) {
      launch = own->second;
      continue;
    }
    if (const QtOption* qt = qt_option(word)) {
      // Its value is Qt's to judge, whatever it looks like.
      const bool value_follows = qt->value != QtOption::Value::none && word.find('=') == word.npos;
      if (value_follows && next + 1 != arguments.end()) ++next;
      continue;
    }
    error = word.starts_with('-') && word != "-"
                ? "unknown option " + quoted(word)
                : "unexpected argument " + quoted(word) +
                      " (the window reads the amounts typed into it; baht-words reads them "
                      "from the command line)";
    return Launch::usage_error;
  }
  return launch;
}
