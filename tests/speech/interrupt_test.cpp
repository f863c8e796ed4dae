// Interrupting speech is for good, so these tests have a program of their own.

#include "speech/interrupt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "disk_driver.h"
#include "speech/player.h"

namespace baht::test {
namespace {

namespace fs = std::filesystem;

// The walk of the largest amount: 34 clips, 1.36 s of sound.
constexpr std::u16string_view long_amount = u"999999999999999.99";

std::size_t sounding(const Samples& captured) {
  return static_cast<std::size_t>(
      std::count_if(captured.begin(), captured.end(), [](std::int16_t s) { return s != 0; }));
}

// A walk under way, interrupted from another thread once its sound has reached the
// capture, returns without playing the rest; later walks play nothing and open no
// device.
TEST_F(DiskDriver, AnInterruptedWalkEndsAndLaterWalksStaySilent) {
  SdlSound sound(warnings);
  std::thread interrupter([this] {
    if (wait_until_written(capture, std::chrono::seconds(10))) interrupt_speech();
  });
  playwords(read(long_amount), clips, sound);
  interrupter.join();
  EXPECT_TRUE(speech_interrupted());

  playwords(read(long_amount), clips, sound);
  sound.close();
  const std::size_t whole_walk = clipnames(read(long_amount)).size() * clip_frames;
  const std::size_t heard = sounding(read_capture(capture));
  EXPECT_GT(heard, 0U);
  EXPECT_LT(heard, whole_walk / 2) << "the walk went on after the interrupt";

  const fs::path other_capture = temp.path() / "other.raw";
  ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", other_capture.c_str(), 1), 0);
  SdlSound later(warnings);
  playwords(read(u"21.50"), clips, later);
  EXPECT_FALSE(fs::exists(other_capture)) << "a device was opened after the interrupt";
  EXPECT_EQ(warnings.str(), "");
}

}  // namespace
}  // namespace baht::test
