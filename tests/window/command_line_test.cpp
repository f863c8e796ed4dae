// baht-reader's command line: what each kind of argument asks for, and Qt's own
// options as Qt itself takes them.

#include "window/command_line.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "terminal_width.h"

namespace {

TEST(CommandLine, TheProgramsOptionsQtsAndMistakes) {
  struct Case {
    std::vector<const char*> arguments;
    Launch launch;
    std::string error;
  };
  const std::string x(100, 'x');
  const std::string long_option = "--" + x;
  const Case cases[] = {
      {{}, Launch::window, ""},
      {{"-h"}, Launch::help, ""},
      {{"--help"}, Launch::help, ""},
      {{"-V"}, Launch::version, ""},
      {{"--version"}, Launch::version, ""},
      {{"--check-clips"}, Launch::check_clips, ""},
      {{"--help", "--version"}, Launch::version, ""},  // the last counts
      // Qt's, with their values, whatever those look like.
      {{"-platform", "offscreen", "--reverse", "-style", "--help", "-qwindowtitle", "-V"},
       Launch::window,
       ""},
      {{"-style=Fusion", "--check-clips"}, Launch::check_clips, ""},
      {{"-platform"}, Launch::window, ""},  // Qt says what it lacks
      {{"--bogus"}, Launch::usage_error, "unknown option \"--bogus\""},
      {{"-reverse=yes"}, Launch::usage_error, "unknown option \"-reverse=yes\""},
      {{"-help"}, Launch::usage_error, "unknown option \"-help\""},
      {{"-"}, Launch::usage_error, "unexpected argument \"-\""},
      {{"--help", "21.50"}, Launch::usage_error, "unexpected argument \"21.50\""},
      {{long_option.c_str()},
       Launch::usage_error,
       "unknown option \"--" + x.substr(0, 30) + "\"... (102 bytes)"},
  };
  for (const Case& c : cases) {
    std::string error;
    const Launch launch = read_command_line(c.arguments, error);
    const std::string given = c.arguments.empty() ? "(none)" : c.arguments[0];
    EXPECT_EQ(launch, c.launch) << given;
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << given;
    EXPECT_EQ(error.empty(), c.error.empty()) << given << ": " << error;
  }
}

// Every option of the table is one Qt takes away from the arguments it is given,
// written with one dash or with two; the X11 platform's own only on that platform.
TEST(CommandLine, QtTakesEveryOptionItIsLeft) {
  std::vector<std::string> words = {"baht-reader", "-platform", "offscreen"};
  bool two_dashes = false;
  for (const QtOption& option : qt_options) {
    if (option.x11_only || option.name == "-platform") continue;
    std::string name = two_dashes ? "-" : "";
    name += option.name;
    two_dashes = !two_dashes;
    switch (option.value) {
      case QtOption::Value::none:
        words.push_back(name);
        break;
      case QtOption::Value::next:
        words.insert(words.end(), {name, "value"});
        break;
      case QtOption::Value::next_or_set:
        words.push_back(name + "=Fusion");
        break;
    }
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());

  std::string error;
  EXPECT_EQ(read_command_line({argv.data() + 1, argv.data() + argc}, error), Launch::window)
      << error;
  const QApplication app(argc, argv.data());
  EXPECT_EQ(argc, 1) << "Qt left " << argv[1];
}

// The help, and the man page made from it, fit a terminal of 80 columns.
TEST(CommandLine, HelpFitsEightyColumns) {
  EXPECT_EQ(baht::test::lines_wider_than(80, std::string(help_text)), std::vector<std::string>{});
}

}  // namespace
