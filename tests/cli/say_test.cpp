// baht-words --say speaks through the real player with the real clips: the capture of
// SDL's disk driver must hold the reading's clips whole, in order, without gaps.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "test_files.h"
#include "walks.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

constexpr std::size_t max_gap = 22050 / 100;  // 10 ms at the clips' rate
// The device may play a buffer of silence while it starts, before the first clip.
constexpr std::size_t max_start = 22050 / 10;

// Speaks `arguments` and checks that the capture holds the clips `names` whole, in
// order, without gaps.
void expect_spoken(const std::string& arguments, const baht::test::Walk& names) {
  baht::test::TempFolder temp;
  const fs::path capture = temp.path() / "capture.raw";
  const std::string command = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + capture.string() +
                              " XDG_DATA_HOME=" + (temp.path() / "none").string() + " " +
                              BAHT_WORDS + " " + arguments + " >" + (temp.path() / "out").string() +
                              " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  const Samples captured = baht::test::read_capture(capture);
  auto from = captured.begin();
  std::size_t sounding = 0;
  for (const std::string& name : names) {
    const Samples clip = baht::test::read_wav_samples(fs::path(BAHT_CLIPS) / (name + ".wav"));
    ASSERT_FALSE(clip.empty()) << name;
    const auto found = std::search(from, captured.end(), clip.begin(), clip.end());
    ASSERT_NE(found, captured.end())
        << name << " is not whole in the capture after the clips before it";
    EXPECT_LE(static_cast<std::size_t>(found - from), sounding == 0 ? max_start : max_gap)
        << "gap before " << name;
    from = found + static_cast<std::ptrdiff_t>(clip.size());
    sounding += clip.size();
  }
  EXPECT_GE(captured.size(), sounding);
}

TEST(Say, SpeaksTheReadingsClipsWholeInOrderWithoutGaps) {
  expect_spoken("--say 21.50", baht::test::walk_21_50);
}

// An amount in words is spoken as its figures are.
TEST(Say, SpeaksAnAmountInWordsAsItsFigures) {
  expect_spoken("--words --say หนึ่งร้อยหนึ่ง", {"x1", "x100", "x01", "xbaht"});
}

// Runs `command` through the shell; what it wrote on standard output and error.
struct Ran {
  int status;
  std::string out;
  std::string err;
};
Ran run(const std::string& command, const fs::path& folder) {
  const fs::path out = folder / "out";
  const fs::path err = folder / "err";
  const int raw = std::system((command + " >" + out.string() + " 2>" + err.string()).c_str());
  auto slurp = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

// SDL and the libraries it pulls in cost milliseconds to load: a run that speaks
// nothing must not load them.
TEST(Say, SdlIsLoadedOnlyWhenSomethingIsSpoken) {
  baht::test::TempFolder temp;
  struct Case {
    const char* arguments;
    bool loads_sdl;
  };
  // An empty amount reads as nothing, so nothing is spoken.
  const Case cases[] = {{"5", false}, {"--json 5", false}, {"--say ''", false}, {"--say 0", true}};
  for (const Case& c : cases) {
    // The dynamic loader names every library it loads.
    const Ran ran =
        run("SDL_AUDIODRIVER=dummy LD_DEBUG=libs " + std::string(BAHT_WORDS) + " " + c.arguments,
            temp.path());
    EXPECT_EQ(ran.status, 0) << c.arguments;
    EXPECT_EQ(ran.err.find("libSDL2") != std::string::npos, c.loads_sdl) << c.arguments;
  }
}

// Without the module or a device nothing can be spoken for any amount: the run says
// why once, and reads every amount.
TEST(Say, WithoutSoundTheRunSaysWhyOnceAndTheReadingsArePrinted) {
  baht::test::TempFolder temp;
  fs::create_directory(temp.path() / "bin");
  const fs::path alone = temp.path() / "bin/baht-words";
  fs::copy_file(BAHT_WORDS, alone);
  struct Case {
    const char* name;
    std::string command;
    std::string warning;
  };
  const Case cases[] = {
      {"without the sound module", alone.string(),
       "baht-words: No sound: cannot load " +
           (temp.path() / "lib/baht-reader/baht-sdl-sound.so").string()},
      {"without a sound device", "SDL_AUDIODRIVER=none-such " + std::string(BAHT_WORDS),
       "baht-words: No sound: SDL_InitSubSystem(SDL_INIT_AUDIO): Audio target 'none-such' not "
       "available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran ran = run(c.command + " --say 1 2 3", temp.path());
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, "หนึ่งบาท\nสองบาท\nสามบาท\n");
    EXPECT_EQ(ran.err.find(c.warning), 0u) << ran.err;
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
  }
}

// What the sound code has to say comes with the program's name before it, as the
// program's own messages do, so that a script's log tells who said it.
TEST(Say, EveryWarningStartsWithTheProgramsName) {
  baht::test::TempFolder temp;
  fs::create_directory(temp.path() / "bin");
  const fs::path alone = temp.path() / "bin/baht-words";
  fs::copy_file(BAHT_WORDS, alone);
  const fs::path own = temp.path() / "data/baht-reader/voice";
  fs::create_directories(own);
  std::ofstream(own / "x7.wav") << "not a WAV file";
  struct Case {
    const char* name;
    std::string command;
    std::string named;  // what the warning is about
  };
  const Case cases[] = {
      {"without the sound module", alone.string() + " --say 1", "baht-sdl-sound.so"},
      {"a clip that is no WAV file",
       "SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + (temp.path() / "data").string() + " " + BAHT_WORDS +
           " --say 7",
       "x7.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran ran = run(c.command, temp.path());
    EXPECT_EQ(ran.status, 0);
    EXPECT_NE(ran.err.find(c.named), std::string::npos) << ran.err;
    ASSERT_TRUE(ran.err.ends_with('\n')) << ran.err;
    for (std::size_t line = 0; line < ran.err.size(); line = ran.err.find('\n', line) + 1) {
      EXPECT_EQ(ran.err.compare(line, 12, "baht-words: "), 0) << ran.err.substr(line);
    }
  }
}

// Ctrl-C and SIGTERM end a walk under way at once, with the status their default
// action gives, however many amounts are still to be spoken. The walk is under way
// once SDL's device writes to its capture, by when SDL's audio has started.
TEST(Say, ASignalEndsTheWalkUnderWayWithItsStatus) {
  using namespace std::chrono_literals;
  for (const int signal_number : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sigabbrev_np(signal_number));
    baht::test::TempFolder temp;
    const fs::path capture = temp.path() / "capture.raw";
    // Twenty of the longest readings: about four minutes of sound.
    std::vector<std::string> argv = {BAHT_WORDS, "--say"};
    argv.insert(argv.end(), 20, "999999999999999.99");
    baht::test::ChildProcess words(
        argv, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + capture.string(),
               "SDL_DISKAUDIODELAY", "XDG_DATA_HOME=" + (temp.path() / "none").string()});
    ASSERT_TRUE(baht::test::wait_until_written(capture, 10s)) << words.errors();

    words.send(signal_number);
    // A bound for a hang, not a measure of speed: the walks left last minutes.
    const auto status = words.wait(10s);
    ASSERT_TRUE(status.has_value()) << "still speaking after the signal";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal_number)
        << baht::test::describe(*status);
  }
}

}  // namespace
