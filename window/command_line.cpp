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
