// baht-words --say speaks through the real player with the real clips: the capture of
// SDL's disk driver must hold the reading's clips whole, in order, without gaps.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

constexpr std::size_t max_gap = 22050 / 100;  // 10 ms at the clips' rate
// The device may play a buffer of silence while it starts, before the first clip.
constexpr std::size_t max_start = 22050 / 10;

TEST(Say, SpeaksTheReadingsClipsWholeInOrderWithoutGaps) {
  baht::test::TempFolder temp;
  const fs::path capture = temp.path() / "capture.raw";
  const std::string command = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + capture.string() +
                              " XDG_DATA_HOME=" + (temp.path() / "none").string() + " " +
                              BAHT_WORDS + " --say 21.50 >" + (temp.path() / "out").string() +
                              " 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  const Samples captured = baht::test::read_capture(capture);
  auto from = captured.begin();
  std::size_t sounding = 0;
  for (const char* name : {"x20", "x10", "x01", "xbaht", "x5", "x10", "xsatang"}) {
    const Samples clip =
        baht::test::read_wav_samples(fs::path(BAHT_CLIPS) / (std::string(name) + ".wav"));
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
