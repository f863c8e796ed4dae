// Interrupting speech is for good, so these tests have a program of their own, and
// each needs a process of its own, as ctest runs them.

#include "speech/interrupt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "disk_driver.h"
#include "speech/player.h"
#include "speech/speaker.h"
#include "walks.h"

namespace baht::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The walk of the largest amount: 34 clips, 1.36 s of sound.
constexpr std::u16string_view long_amount = u"999999999999999.99";

std::size_t sounding(const Samples& captured) {
  return static_cast<std::size_t>(
      std::count_if(captured.begin(), captured.end(), [](std::int16_t s) { return s != 0; }));
}

class Interrupt : public DiskDriver {
 protected:
  void SetUp() override {
    ASSERT_FALSE(speech_interruption().load()) << "each of these tests needs a process of its own";
    DiskDriver::SetUp();
  }

  // Interrupts speech from another thread once the walk's sound reaches the capture.
  void interrupt_once_heard() {
    interrupter = std::thread([this] {
      if (wait_until_written(capture, 10s)) interrupt_speech();
    });
  }

  // Checks that the walk of the long amount went no further than its start.
  void expect_cut_short(SdlSound& sound) {
    if (interrupter.joinable()) interrupter.join();
    EXPECT_TRUE(speech_interruption().load());
    sound.rest();
    const std::size_t whole_walk = walk_of(read(long_amount)).size() * clip_frames;
    const std::size_t heard = sounding(read_capture(capture));
    EXPECT_GT(heard, 0U);
    EXPECT_LT(heard, whole_walk / 2) << "the walk went on after the interrupt";
  }

  // Checks that a walk after the interrupt opens no device.
  void expect_later_walks_silent() {
    const fs::path other_capture = temp.path() / "other.raw";
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", other_capture.c_str(), 1), 0);
    SdlSound later;
    EXPECT_EQ(playwords(read(u"21.50"), clips, later), SoundFailures{});
    EXPECT_FALSE(fs::exists(other_capture)) << "a device was opened after the interrupt";
  }

  std::thread interrupter;
};

// A walk under way returns without playing the rest; later walks play nothing.
TEST_F(Interrupt, AnInterruptedWalkEndsAndLaterWalksStaySilent) {
  SdlSound sound;
  interrupt_once_heard();
  EXPECT_EQ(playwords(read(long_amount), clips, sound), SoundFailures{});
  EXPECT_EQ(playwords(read(long_amount), clips, sound), SoundFailures{});
  expect_cut_short(sound);
  expect_later_walks_silent();
}

// The walk on the speaker's thread ends too, and says so; so does the next at once.
TEST_F(Interrupt, ASpeakersWalkEndsAndItsNextWalksAreHeardAtOnce) {
  SdlSound sound;
  Speaker speaker(sound);
  std::promise<void> first;
  std::promise<void> second;
  interrupt_once_heard();
  speaker.speak(read(long_amount), clips, [&](SoundFailures) { first.set_value(); });
  // Bounds for a walk that does not end, not measures of speed.
  ASSERT_EQ(first.get_future().wait_for(10s), std::future_status::ready);
  speaker.speak(read(long_amount), clips, [&](SoundFailures) { second.set_value(); });
  ASSERT_EQ(second.get_future().wait_for(10s), std::future_status::ready);
  expect_cut_short(sound);
  expect_later_walks_silent();
}

}  // namespace
}  // namespace baht::test
