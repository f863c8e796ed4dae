#include "speech/sdl_sound.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "baht/amount.h"
#include "speech/clips.h"
#include "speech/player.h"
#include "test_files.h"

namespace baht {
namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;
using Walk = std::vector<std::string>;  // the names of the clips one walk plays

// The device plays the clips' own format, which SDL's disk driver grants as asked.
constexpr int rate = 22050;
constexpr std::size_t clip_frames = rate / 25;  // 40 ms: short, because the driver paces
constexpr std::size_t max_gap = rate / 100;     // 10 ms

// Clip k of the table rises in small steps from (k + 1) * 1000: no sample is silent and
// no two clips share a sample value, so each clip can be told apart in a capture.
Samples test_clip(std::size_t k) {
  Samples samples(clip_frames);
  for (std::size_t n = 0; n < clip_frames; ++n) {
    samples[n] = static_cast<std::int16_t>((k + 1) * 1000 + (n % 50) * 10);
  }
  return samples;
}

SpokenWords read(std::u16string_view typed) {
  SpokenWords words;
  std::u16string shown;
  (void)readamount(typed, words, shown);
  return words;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) found.push_back(line);
  return found;
}

// Where each of `clips` lies in `captured`, one after another: the start of every
// clip found whole after the end of the one before. Stops at the first one not found.
std::vector<std::size_t> find_in_order(const Samples& captured, const std::vector<Samples>& clips) {
  std::vector<std::size_t> starts;
  auto from = captured.begin();
  for (const Samples& clip : clips) {
    const auto found = std::search(from, captured.end(), clip.begin(), clip.end());
    if (found == captured.end()) break;
    starts.push_back(static_cast<std::size_t>(found - captured.begin()));
    from = found + static_cast<std::ptrdiff_t>(clip.size());
  }
  return starts;
}

// The twenty clips of the table written to a folder, and SDL sent to the disk driver,
// writing to a capture file.
class DiskDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(clips);
    write_clips();
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "disk", 1), 0);
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1), 0);
    ASSERT_EQ(unsetenv("SDL_DISKAUDIODELAY"), 0);  // the driver keeps time with the sound
  }

  void write_clips() {
    for (std::size_t k = 0; k < clip_table.size(); ++k) {
      const std::string name(clip_table[k].name);
      by_name[name] = test_clip(k);
      test::write_wav(clip_path(name), {}, test::little_endian(by_name[name]));
    }
  }

  [[nodiscard]] fs::path clip_path(const std::string& name) const {
    return clips / (name + ".wav");
  }

  // Checks that the capture holds the walks' clips whole and in order, with only
  // silence around them, and no gap over 10 ms between two clips of one walk.
  void expect_captured(const std::vector<Walk>& walks) {
    std::vector<Samples> expected;
    std::vector<bool> starts_walk;
    for (const Walk& walk : walks) {
      for (const auto& name : walk) {
        starts_walk.push_back(&name == &walk.front());
        expected.push_back(by_name.at(name));
      }
    }
    const Samples captured = test::read_capture(capture);
    const std::vector<std::size_t> starts = find_in_order(captured, expected);
    ASSERT_EQ(starts.size(), expected.size())
        << "clip " << starts.size() << " is not in the capture whole after those before it; "
        << captured.size() << " samples captured";

    std::size_t sounding = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      if (!starts_walk[i]) {
        const std::size_t end_of_previous = starts[i - 1] + expected[i - 1].size();
        EXPECT_LE(starts[i] - end_of_previous, max_gap) << "gap before clip " << i;
      }
      sounding += expected[i].size();
    }
    const auto silent = static_cast<std::size_t>(std::count(captured.begin(), captured.end(), 0));
    EXPECT_EQ(silent, captured.size() - sounding) << "sound outside the clips";
  }

  test::TempFolder temp;
  fs::path clips = temp.path() / "clips";
  fs::path capture = temp.path() / "capture.raw";
  std::map<std::string, Samples> by_name;
  std::ostringstream warnings;
};

// The whole walk must be in the file when playwords returns: the last clip is not cut
// short by a finish() that stops waiting once the queue is empty.
TEST_F(DiskDriver, AWalkIsHeardWholeInOrderWithoutGaps) {
  SdlSound sound(warnings);
  playwords(read(u"21.50"), clips, sound);
  expect_captured({Walk{"x20", "x10", "x01", "xbaht", "x5", "x10", "xsatang"}});
  EXPECT_EQ(warnings.str(), "");
}

TEST_F(DiskDriver, OpensTheDeviceOnFirstUseAndKeepsItForLaterWalks) {
  SdlSound sound(warnings);
  EXPECT_FALSE(fs::exists(capture)) << "opened before anything was played";

  playwords(read(u"0"), clips, sound);
  playwords(read(u"1.5"), clips, sound);
  // Opening the device again would have started the file afresh.
  expect_captured({Walk{"x0", "xbaht"}, Walk{"x1", "xbaht", "x5", "x10", "xsatang"}});
}

TEST_F(DiskDriver, SkipsAClipThatCannotBeReadAndPlaysTheRest) {
  struct Case {
    const char* why;
    std::string name;
    void (*spoil)(const fs::path&);
  };
  const Case cases[] = {
      {"missing", "x01", [](const fs::path& file) { fs::remove(file); }},
      {"not a WAV", "x5", [](const fs::path& file) { std::ofstream(file) << "not a WAV file"; }},
      {"empty", "xbaht", [](const fs::path& file) { std::ofstream{file}; }},
      {"cut off in its header", "x20", [](const fs::path& file) { fs::resize_file(file, 30); }},
  };
  const Walk walk = {"x20", "x10", "x01", "xbaht", "x5", "x10", "xsatang"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    write_clips();
    warnings.str("");
    c.spoil(clip_path(c.name));

    SdlSound sound(warnings);
    playwords(read(u"21.50"), clips, sound);
    sound.close();  // a fresh capture for the next case

    Walk rest = walk;
    std::erase(rest, c.name);
    expect_captured({rest});
    const auto said = lines(warnings.str());
    ASSERT_EQ(said.size(), 1U) << warnings.str();
    EXPECT_NE(said[0].find(clip_path(c.name).string()), std::string::npos) << said[0];
  }
}

TEST_F(DiskDriver, ConvertsClipsOfAnotherFormat) {
  // A 441 Hz tone, 0.2 s long: 88 whole periods in every format below.
  auto tone = [](int rate_of_clip, double seconds) {
    Samples samples(static_cast<std::size_t>(rate_of_clip * seconds));
    for (std::size_t n = 0; n < samples.size(); ++n) {
      samples[n] = static_cast<std::int16_t>(
          12000 * std::sin(2 * std::numbers::pi * 441 * static_cast<double>(n) / rate_of_clip));
    }
    return samples;
  };
  struct Case {
    const char* why;
    test::WavFormat format;
    std::vector<std::uint8_t> data;
  };
  const Samples at_rate = tone(rate, 0.2);
  const Samples at_44100 = tone(44100, 0.2);
  Samples stereo;
  for (const auto sample : at_rate) stereo.insert(stereo.end(), {sample, sample});
  std::vector<std::uint8_t> unsigned_8;
  for (const auto sample : at_rate)
    unsigned_8.push_back(static_cast<std::uint8_t>(128 + sample / 256));

  const Case cases[] = {
      {"44100 Hz", {44100, 1, 16}, test::little_endian(at_44100)},
      {"stereo", {rate, 2, 16}, test::little_endian(stereo)},
      {"8-bit", {rate, 1, 8}, unsigned_8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    test::write_wav(clip_path("x0"), c.format, c.data);
    SdlSound sound(warnings);
    sound.play(clip_path("x0"));
    sound.finish();
    sound.close();

    const Samples captured = test::read_capture(capture);
    const auto loud = [](std::int16_t s) { return std::abs(s) > 600; };
    const auto first = std::find_if(captured.begin(), captured.end(), loud);
    const auto last = std::find_if(captured.rbegin(), captured.rend(), loud).base();
    ASSERT_LT(first, last);
    // The tone keeps its length and its loudness, within what the ends of a sine and a
    // resampler's filter allow.
    EXPECT_NEAR(static_cast<double>(last - first), static_cast<double>(at_rate.size()), 20);
    const auto [low, high] = std::minmax_element(first, last);
    EXPECT_NEAR(*high, 12000, 400);
    EXPECT_NEAR(*low, -12000, 400);
  }
  EXPECT_EQ(warnings.str(), "");
}

TEST_F(DiskDriver, ClosingTwiceIsHarmlessAndTheNextClipOpensAgain) {
  SdlSound sound(warnings);
  sound.play(clip_path("x9"));
  sound.close();
  sound.close();
  sound.play(clip_path("x8"));
  sound.finish();
  expect_captured({Walk{"x8"}});
  EXPECT_EQ(warnings.str(), "");
}

// Without a device a walk plays nothing and says so once, not once per clip; each walk
// tries the device again.
TEST_F(DiskDriver, WithoutADeviceEachWalkWarnsOnce) {
  struct Case {
    const char* why;
    const char* driver;
    fs::path file;
  };
  const Case cases[] = {
      {"no such driver", "no-such-driver", capture},
      {"the device cannot be opened", "disk", temp.path() / "no-such-folder/capture.raw"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", c.driver, 1), 0);
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", c.file.c_str(), 1), 0);
    warnings.str("");

    SdlSound sound(warnings);
    playwords(read(u"21.50"), clips, sound);
    EXPECT_EQ(lines(warnings.str()).size(), 1U) << warnings.str();
    playwords(read(u"0"), clips, sound);
    EXPECT_EQ(lines(warnings.str()).size(), 2U) << warnings.str();
    EXPECT_FALSE(fs::exists(capture));
  }
}

// A disk driver that writes one buffer every two seconds stands for a device that has
// stopped: finish() gives up once the queued sound should long have been heard, and
// says so, rather than waiting for the device.
TEST_F(DiskDriver, AStalledDeviceCannotHoldUpTheWalk) {
  ASSERT_EQ(setenv("SDL_DISKAUDIODELAY", "2000", 1), 0);
  SdlSound sound(warnings);
  playwords(read(u"21.50"), clips, sound);
  const auto said = lines(warnings.str());
  ASSERT_EQ(said.size(), 1U) << warnings.str();
  EXPECT_NE(said[0].find("stopped playing"), std::string::npos) << said[0];
}

TEST(DummyDriver, AWalkFinishesWithoutWarnings) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  test::TempFolder temp;
  const Samples clip = test_clip(0);
  for (const auto& [word, name] : clip_table) {
    test::write_wav(temp.path() / (std::string(name) + ".wav"), {}, test::little_endian(clip));
  }
  std::ostringstream warnings;
  SdlSound sound(warnings);
  playwords(read(u"21.50"), temp.path(), sound);
  EXPECT_EQ(warnings.str(), "");
}

}  // namespace
}  // namespace baht
