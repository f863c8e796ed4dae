// The window program as started from a terminal or a desktop session, on Qt's
// offscreen platform: ended by a signal, and started without a Thai font; and asked
// for what opens no window, where there is no display.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Bounds for a hang, not measures of speed.
constexpr auto start_bound = 30s;
constexpr auto end_bound = 10s;

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t found = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// Runs baht-reader until it catches SIGTERM, which it does once its window is up,
// then checks that `signal_number` ends it with that signal's status. Returns what
// it wrote on standard error.
std::string run_until(int signal_number, const std::vector<std::string>& environment) {
  baht::test::TempFolder temp;
  std::vector<std::string> variables = {"QT_QPA_PLATFORM=offscreen",
                                        "XDG_DATA_HOME=" + (temp.path() / "none").string(),
                                        "XDG_RUNTIME_DIR=" + temp.path().string()};
  variables.insert(variables.end(), environment.begin(), environment.end());
  baht::test::ChildProcess reader({BAHT_READER}, variables);
  EXPECT_TRUE(reader.wait_until_catching(SIGTERM, start_bound)) << reader.errors();
  EXPECT_FALSE(reader.wait(0ms).has_value()) << "not running: " << reader.errors();

  reader.send(signal_number);
  const auto status = reader.wait(end_bound);
  EXPECT_TRUE(status.has_value()) << "still running after the signal";
  if (status) {
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal_number)
        << baht::test::describe(*status) << '\n'
        << reader.errors();
  }
  return reader.errors();
}

TEST(BahtReader, ASignalClosesTheWindowAndEndsWithItsStatus) {
  for (const int signal_number : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sigabbrev_np(signal_number));
    (void)run_until(signal_number, {});
  }
}

// The warning is said once, however many times the font is chosen, and the window
// runs on; with the usual fonts it is not said at all.
TEST(BahtReader, WithoutAThaiFontSaysSoOnceAndRuns) {
  baht::test::TempFolder temp;
  fs::create_directory(temp.path() / "fonts");
  fs::create_symlink(LATIN_ONLY_FONT, temp.path() / "fonts" / fs::path(LATIN_ONLY_FONT).filename());
  const fs::path config = temp.path() / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>\n"
                           "  <dir>"
                        << (temp.path() / "fonts").string()
                        << "</dir>\n"
                           "  <cachedir>"
                        << (temp.path() / "cache").string()
                        << "</cachedir>\n"
                           "</fontconfig>\n";
  const std::string warning = "fonts-thai-tlwg";

  const std::string latin_only = run_until(SIGTERM, {"FONTCONFIG_FILE=" + config.string()});
  EXPECT_EQ(count(latin_only, warning), 1U) << latin_only;
  EXPECT_NE(latin_only.find("no installed font has Thai letters"), std::string::npos) << latin_only;

  const std::string usual = run_until(SIGTERM, {});
  EXPECT_EQ(count(usual, warning), 0U) << usual;
}

// Answered and ended without Qt, so without the display there is none of: a window
// attempted on the X11 platform would end the program with Qt's own abort.
TEST(BahtReader, HelpVersionAndMistakesOpenNoWindow) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string out_starts;
    std::string err;
  };
  const std::string try_help = "\nTry 'baht-reader --help' for more information.\n";
  const Case cases[] = {
      {{"-h"}, 0, "Usage: baht-reader", ""},
      {{"--help"}, 0, "Usage: baht-reader", ""},
      {{"-V"}, 0, "baht-reader ", ""},
      {{"--version"}, 0, "baht-reader ", ""},
      {{"-reverse", "--version"}, 0, "baht-reader ", ""},
      {{"--bogus"}, 2, "", "baht-reader: unknown option \"--bogus\"" + try_help},
      {{"-x", "--help"}, 2, "", "baht-reader: unknown option \"-x\"" + try_help},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    std::vector<std::string> argv = {BAHT_READER};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    baht::test::ChildProcess reader(argv, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"});
    const auto status = reader.wait(end_bound);
    ASSERT_TRUE(status.has_value()) << "still running";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == c.status)
        << baht::test::describe(*status) << '\n'
        << reader.errors();
    EXPECT_TRUE(reader.output().starts_with(c.out_starts)) << reader.output();
    EXPECT_EQ(reader.errors(), c.err);
  }
}

}  // namespace
