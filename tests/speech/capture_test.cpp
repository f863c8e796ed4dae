// Recording through SDL's disk driver, which captures from a file of raw samples in
// the device's format: a made-up take goes in, and a clip must come out.

#include "speech/capture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "speech/clip_writer.h"
#include "speech/live_take.h"
#include "speech/take.h"
#include "speech_sdl/sdl_sound.h"
#include "take_fixtures.h"
#include "test_files.h"

namespace baht {
namespace {

namespace fs = std::filesystem;
using test::joined;
using test::Samples;

class DiskCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "disk", 1), 0);
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILEIN", take_file.c_str(), 1), 0);
    ASSERT_EQ(setenv("SDL_DISKAUDIODELAY", "0", 1), 0);  // as fast as it can read
  }

  void write_take(const Samples& take) const {
    const auto bytes = test::little_endian(take);
    std::ofstream(take_file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // Records until the take ends by itself, as the recorder does.
  LiveTake record() const {
    SoundFailure failure;
    const auto capture = Capture::open(failure);
    EXPECT_NE(capture, nullptr) << describe(failure);
    LiveTake take;
    if (!capture) return take;
    std::vector<std::int16_t> fetched;
    while (!take.ended()) {
      capture->fetch(fetched);
      take.add(fetched);
      fetched.clear();
    }
    return take;
  }

  test::TempFolder temp;
  fs::path take_file = temp.path() / "take.raw";
};

// The whole path of a recording: capture, trim, level, save; the file on disk is the voiced
// stretch alone, at the shipped clips' loudness, in their format.
TEST_F(DiskCapture, SavesTheVoicedStretchOfATakeAsAClip) {
  const Samples voiced = test::voice(700, 5000);
  const Samples made_up = joined({test::silence(400), voiced, test::silence(300)});
  write_take(made_up);

  const LiveTake take = record();
  ASSERT_TRUE(take.ended());
  // Captured as written; past the end of the file the driver records silence.
  ASSERT_GE(take.samples().size(), made_up.size());
  EXPECT_TRUE(std::equal(made_up.begin(), made_up.end(), take.samples().begin()));
  EXPECT_TRUE(std::all_of(take.samples().begin() + static_cast<std::ptrdiff_t>(made_up.size()),
                          take.samples().end(), [](std::int16_t s) { return s == 0; }));

  const ProcessedTake made = process_take(take.samples());
  ASSERT_EQ(made.refusal, Refusal::none);
  const fs::path clip = temp.path() / "own/x5.wav";
  ASSERT_EQ(save_clip(clip, made.clip), "");

  // The voiced stretch to 20 ms (process_take's own tests hold the trim and the filter
  // to their figures), levelled.
  const Samples saved = test::read_wav_samples(clip);
  EXPECT_NEAR(static_cast<double>(saved.size()), static_cast<double>(voiced.size()),
              static_cast<double>(samples_in(20)));
  EXPECT_NEAR(test::ebur128_lufs(saved), target_lufs, 0.05);
  std::ifstream file(clip, std::ios::binary);
  char header[44];
  file.read(header, sizeof header);
  const std::string format(header + 20, 16);  // PCM, 1 channel, 22050 Hz, 2 bytes a frame, 16 bits
  EXPECT_EQ(format,
            std::string("\x01\x00\x01\x00\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00", 16));

  // The player reads it like a shipped clip: the device is handed its samples as saved.
  const fs::path played = temp.path() / "played.raw";
  ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", played.c_str(), 1), 0);
  SdlSound sound;
  sound.play(clip);
  EXPECT_EQ(sound.finish(), SoundFailures{});
  sound.rest();
  const Samples heard = test::read_capture(played);
  EXPECT_NE(std::search(heard.begin(), heard.end(), saved.begin(), saved.end()), heard.end());
}

TEST_F(DiskCapture, ATakeOfSilenceIsRefused) {
  write_take(test::silence(1500));
  const LiveTake take = record();
  EXPECT_EQ(process_take(take.samples()).refusal, Refusal::silence);
}

// The disk driver opens the file when the device opens: without it there is no
// device, as on a computer without a microphone, or one the user may not use. The
// check says so before anything is recorded, as opening does, and each asks afresh.
TEST_F(DiskCapture, WithoutADeviceTheCheckAndTheOpeningSayWhy) {
  ASSERT_EQ(setenv("SDL_DISKAUDIOFILEIN", (temp.path() / "no-such-take.raw").c_str(), 1), 0);
  const std::optional<SoundFailure> checked = check_microphone();
  ASSERT_TRUE(checked.has_value());
  EXPECT_EQ(checked->cause, SoundCause::no_microphone);
  EXPECT_NE(checked->detail.find("SDL_OpenAudioDevice: "), std::string::npos) << checked->detail;
  SoundFailure failure;
  EXPECT_EQ(Capture::open(failure), nullptr);
  EXPECT_EQ(failure, *checked);

  write_take(test::voice(300, 5000));
  ASSERT_EQ(setenv("SDL_DISKAUDIOFILEIN", take_file.c_str(), 1), 0);
  EXPECT_EQ(check_microphone(), std::nullopt);
  EXPECT_NE(Capture::open(failure), nullptr) << describe(failure);
}

}  // namespace
}  // namespace baht
