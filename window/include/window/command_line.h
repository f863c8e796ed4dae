#pragma once

// baht-reader's command line, read before Qt starts, so that a request that opens no
// window (a help text, the version, a check of the clips, a mistake) needs no display
// either.

#include <array>
#include <span>
#include <string>
#include <string_view>

// What --help prints, also the source of the man page, which is made from it when the
// program is built: lines of at most 80 columns, as a terminal shows them.
extern const std::string_view help_text;

// What the command line asks for.
enum class Launch { window, check_clips, help, version, usage_error };

// Reads the arguments after the program's name: --check-clips, -h or --help, -V or
// --version (the last of them counts), and Qt's own options (qt_options), which are
// left for Qt to read when it starts. Anything else, an amount included, is a usage
// error, with what is wrong in `error`.
[[nodiscard]] Launch read_command_line(std::span<const char* const> arguments, std::string& error);

// One of Qt's own options, which Qt takes with one dash or two.
struct QtOption {
  enum class Value {
    none,         // a flag
    next,         // -platform offscreen
    next_or_set,  // -style Fusion or -style=Fusion
  };
  std::string_view name;
  Value value;
  bool x11_only;  // taken by the X11 platform alone; others leave it to the program
};

// The options Qt 6 takes for itself, one row each.
inline constexpr std::array<QtOption, 23> qt_options{{
    {"-platform", QtOption::Value::next, false},
    {"-platformpluginpath", QtOption::Value::next, false},
    {"-platformtheme", QtOption::Value::next, false},
    {"-plugin", QtOption::Value::next, false},
    {"-qwindowgeometry", QtOption::Value::next, false},
    {"-qwindowicon", QtOption::Value::next, false},
    {"-qwindowtitle", QtOption::Value::next, false},
    {"-session", QtOption::Value::next, false},
    {"-style", QtOption::Value::next_or_set, false},
    {"-stylesheet", QtOption::Value::next_or_set, false},
    {"-qmljsdebugger", QtOption::Value::next_or_set, false},
    {"-reverse", QtOption::Value::none, false},
    {"-widgetcount", QtOption::Value::none, false},
    {"-testability", QtOption::Value::none, false},
    {"-qdevel", QtOption::Value::none, false},
    {"-display", QtOption::Value::next, true},
    {"-geometry", QtOption::Value::next, true},
    {"-icon", QtOption::Value::next, true},
    {"-name", QtOption::Value::next, true},
    {"-title", QtOption::Value::next, true},
    {"-visual", QtOption::Value::next, true},
    {"-nograb", QtOption::Value::none, true},
    {"-dograb", QtOption::Value::none, true},
}};
