#include "speech_sdl/sdl_sound.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "disk_driver.h"
#include "permissions.h"
#include "speech/clips.h"
#include "speech/player.h"

namespace baht::test {
namespace {

namespace fs = std::filesystem;

// The whole walk must have been taken by the device when playwords returns: the
// last clip is not cut short by a finish() that stops waiting too soon.
TEST_F(DiskDriver, AWalkIsHeardWholeInOrderWithoutGaps) {
  SdlSound sound;
  EXPECT_EQ(play_as_recorded(read(u"21.50"), clips, sound), SoundFailures{});
  expect_captured(sound, {walk_21_50});
}

TEST_F(DiskDriver, OpensTheDeviceOnFirstUseAndKeepsItForLaterWalks) {
  SdlSound sound;
  EXPECT_FALSE(fs::exists(capture)) << "opened before anything was played";

  EXPECT_EQ(play_as_recorded(read(u"0"), clips, sound), SoundFailures{});
  EXPECT_EQ(play_as_recorded(read(u"1.5"), clips, sound), SoundFailures{});
  // Opening the device again would have started the file afresh.
  expect_captured(sound, {Walk{"x0", "xbaht"}, Walk{"x1", "xbaht", "x5", "x10", "xsatang"}});
}

// What can stand in a user's clip folder under a clip's name, and the words of the
// failure that skips it.
struct Fault {
  const char* name;
  std::string clip;
  void (*spoil)(const fs::path&);
  const char* said;
  bool needs_permissions = false;
};

void replace_with_text(const fs::path& file) {
  std::ofstream(file) << "not a WAV file";
}
void empty(const fs::path& file) {
  std::ofstream{file};
}
void cut_off_in_header(const fs::path& file) {
  fs::resize_file(file, 30);
}

void fifo(const fs::path& file) {
  fs::remove(file);
  if (mkfifo(file.c_str(), 0644) != 0) throw std::runtime_error(std::strerror(errno));
}

void directory(const fs::path& file) {
  fs::remove(file);
  fs::create_directory(file);
}

void socket(const fs::path& file) {
  fs::remove(file);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (file.native().size() >= sizeof address.sun_path) throw std::runtime_error("path too long");
  std::strcpy(address.sun_path, file.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // The socket's file stays after its descriptor is closed.
  const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(fd);
  if (bound != 0) throw std::runtime_error(std::strerror(errno));
}

// Endless: a reader that opened it would never reach its end.
void device(const fs::path& file) {
  fs::remove(file);
  fs::create_symlink("/dev/zero", file);
}

void symlink_loop(const fs::path& file) {
  fs::remove(file);
  fs::create_symlink(file.filename(), file);
}

// A 60 kB clip that would last eight hours.
void two_hertz(const fs::path& file) {
  write_wav(file, {2, 1, 16}, std::vector<std::uint8_t>(60'000, 1));
}

void eight_kilohertz_800_mb(const fs::path& file) {
  write_sparse_wav(file, {8000, 1, 16}, 800'000'000);
}

// 75 minutes of silence.
void valid_200_mb(const fs::path& file) {
  write_sparse_wav(file, {rate, 1, 16}, 200'000'000);
}

// Small enough to be read, too long to be one word.
void eleven_seconds(const fs::path& file) {
  write_wav(file, {}, std::vector<std::uint8_t>(std::size_t{11} * rate * 2, 1));
}

void without_permissions(const fs::path& file) {
  fs::permissions(file, fs::perms::none);
}

const Fault faults[] = {
    {"Missing", "x01", [](const fs::path& file) { fs::remove(file); }, "No such file or directory"},
    {"NotAWav", "x5", replace_with_text, "SDL_LoadWAV_RW"},
    {"Empty", "xbaht", empty, "its file is empty"},
    {"CutOffInItsHeader", "x20", cut_off_in_header, "SDL_LoadWAV_RW"},
    {"Fifo", "x5", fifo, "not a regular file but a FIFO"},
    {"Directory", "x5", directory, "not a regular file but a directory"},
    {"Socket", "x5", socket, "not a regular file but a socket"},
    {"LinkToADevice", "x5", device, "not a regular file but a character device"},
    {"SymlinkLoop", "x5", symlink_loop, "Too many levels of symbolic links"},
    {"TwoHertz", "x5", two_hertz, "rate of 2 Hz is outside 8000 to 192000 Hz"},
    {"EightKilohertz800MB", "x5", eight_kilohertz_800_mb, "MB is larger than any clip of 10 s"},
    {"Valid200MB", "x5", valid_200_mb, "MB is larger than any clip of 10 s"},
    {"OverTheDurationLimit", "x5", eleven_seconds, "lasts 11.0 s, longer than the 10 s"},
    {"WithoutPermissions", "x5", without_permissions, "Permission denied", true},
};

// Names the row in gtest's messages, rather than dumping its bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.name;
}

class FaultyClip : public DiskDriver, public ::testing::WithParamInterface<Fault> {};

// Whatever stands under a clip's name, the walk skips it, naming the file and saying
// why, and plays the others whole and in order, without hanging.
TEST_P(FaultyClip, IsSkippedWithAWarningAndTheRestPlay) {
  const Fault& fault = GetParam();
  fault.spoil(clip_path(fault.clip));
  const PermissionsApply permissions;
  if (fault.needs_permissions && !permissions.failure().empty()) {
    GTEST_SKIP() << "file permissions cannot be made to apply here: " << permissions.failure();
  }

  SdlSound sound;
  const SoundFailures failures = play_as_recorded(read(u"21.50"), clips, sound);

  Walk rest = walk_21_50;
  std::erase(rest, fault.clip);
  expect_captured(sound, {rest});
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0].cause, SoundCause::clip_skipped);
  EXPECT_TRUE(failures[0].detail.starts_with(clip_path(fault.clip).string() + ": "))
      << failures[0].detail;
  EXPECT_NE(failures[0].detail.find(fault.said), std::string::npos) << failures[0].detail;
}

INSTANTIATE_TEST_SUITE_P(Table, FaultyClip, ::testing::ValuesIn(faults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiskDriver, AFolderWithoutPermissionsPlaysNothingAndSaysSoForEachClip) {
  fs::permissions(clips, fs::perms::none);
  const PermissionsApply permissions;
  if (!permissions.failure().empty()) {
    GTEST_SKIP() << "file permissions cannot be made to apply here: " << permissions.failure();
  }
  SdlSound sound;
  const SoundFailures failures = play_as_recorded(read(u"21.50"), clips, sound);
  expect_captured(sound, {});
  fs::permissions(clips, fs::perms::owner_all);  // so that the folder can be removed

  ASSERT_EQ(failures.size(), walk_21_50.size());
  for (std::size_t i = 0; i < failures.size(); ++i) {
    const std::string& detail = failures[i].detail;
    EXPECT_EQ(failures[i].cause, SoundCause::clip_skipped) << detail;
    EXPECT_NE(detail.find(clip_path(walk_21_50[i]).string()), std::string::npos) << detail;
    EXPECT_NE(detail.find("Permission denied"), std::string::npos) << detail;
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
    WavFormat format;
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
      {"44100 Hz", {44100, 1, 16}, little_endian(at_44100)},
      {"stereo", {rate, 2, 16}, little_endian(stereo)},
      {"8-bit", {rate, 1, 8}, unsigned_8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    write_wav(clip_path("x0"), c.format, c.data);
    SdlSound sound;
    sound.play(clip_path("x0"));
    EXPECT_EQ(sound.finish(), SoundFailures{});
    sound.rest();

    const Samples captured = read_capture(capture);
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
}

TEST_F(DiskDriver, RestingTwiceIsHarmlessAndTheNextClipOpensAgain) {
  SdlSound sound;
  sound.play(clip_path("x9"));
  sound.rest();
  sound.rest();
  sound.play(clip_path("x8"));
  EXPECT_EQ(sound.finish(), SoundFailures{});
  expect_captured(sound, {Walk{"x8"}});
}

// Without a device a walk plays nothing and says so once, not once per clip, with
// SDL's reason; each walk tries the device again.
TEST_F(DiskDriver, WithoutADeviceEachWalkSaysSoOnce) {
  struct Case {
    const char* why;
    const char* driver;
    fs::path file;
    const char* said;
  };
  const Case cases[] = {
      {"no such driver", "no-such-driver", capture, "SDL_InitSubSystem(SDL_INIT_AUDIO): "},
      {"the device cannot be opened", "disk", temp.path() / "no-such-folder/capture.raw",
       "SDL_OpenAudioDevice: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", c.driver, 1), 0);
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", c.file.c_str(), 1), 0);

    SdlSound sound;
    for (const std::u16string_view amount : {u"21.50", u"0"}) {
      const SoundFailures failures = play_as_recorded(read(amount), clips, sound);
      ASSERT_EQ(failures.size(), 1U);
      EXPECT_EQ(failures[0].cause, SoundCause::no_device);
      EXPECT_NE(failures[0].detail.find(c.said), std::string::npos) << failures[0].detail;
    }
    EXPECT_FALSE(fs::exists(capture));
  }
}

// A disk driver that writes one buffer every two seconds stands for a device that has
// stopped: finish() gives up once the queued sound should long have been heard, and
// says so, rather than waiting for the device.
TEST_F(DiskDriver, AStalledDeviceCannotHoldUpTheWalk) {
  ASSERT_EQ(setenv("SDL_DISKAUDIODELAY", "2000", 1), 0);
  SdlSound sound;
  const SoundFailures failures = play_as_recorded(read(u"21.50"), clips, sound);
  ASSERT_EQ(failures.size(), 1U);
  EXPECT_EQ(failures[0].cause, SoundCause::device_failed);
  EXPECT_NE(failures[0].detail.find("stopped playing"), std::string::npos) << failures[0].detail;
}

TEST(DummyDriver, AWalkFinishesWithoutWarnings) {
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  TempFolder temp;
  const Samples clip = test_clip(0);
  for (const auto& [word, name, connected] : clip_table) {
    write_wav(temp.path() / (std::string(name) + ".wav"), {}, little_endian(clip));
  }
  SdlSound sound;
  EXPECT_EQ(play_as_recorded(read(u"21.50"), temp.path(), sound), SoundFailures{});
}

}  // namespace
}  // namespace baht::test
