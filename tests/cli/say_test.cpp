// baht-words --say speaks through the real player with the real clips: the capture of
// SDL's disk driver must hold the reading's clips whole, in order, without gaps.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
