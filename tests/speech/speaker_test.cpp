#include "speech/speaker.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "disk_driver.h"
#include "speech/clip_format.h"
#include "speech/clips.h"
#include "speech/player.h"
#include "test_files.h"
#include "walks.h"

namespace baht::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Events = std::vector<std::string>;

// A bound for a walk that never ends, not a measure of speed.
constexpr auto hang = 10s;

// A sound that logs what it is told (each clip by its name), and whose finish() waits
// until the test lets it through: a walk that lasts as long as the test wants. Its
// nth finish() reports one failure, "walk n".
class GatedSound final : public Sound {
 public:
  void play(const ClipStep& step) override {
    const std::scoped_lock locked(lock_);
    events_.push_back(step.clip.stem().string());
    played_.push_back(step.clip);
  }

  SoundFailures finish() override {
    std::unique_lock locked(lock_);
    events_.push_back("finish");
    opened_.wait(locked, [this] { return open_; });
    return {{SoundCause::clip_skipped, "walk " + std::to_string(++finishes_)}};
  }

  void rest() override { log("rest"); }

  void open() {
    {
      const std::scoped_lock locked(lock_);
      open_ = true;
    }
    opened_.notify_all();
  }

  [[nodiscard]] Events events() const {
    const std::scoped_lock locked(lock_);
    return events_;
  }

  // Every clip played, in order.
  [[nodiscard]] std::vector<fs::path> played() const {
    const std::scoped_lock locked(lock_);
    return played_;
  }

  // Waits up to `hang` for `count` events; false when they did not come.
  [[nodiscard]] bool wait_for_events(std::size_t count) const {
    const auto deadline = std::chrono::steady_clock::now() + hang;
    while (events().size() < count) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

 private:
  void log(std::string event) {
    const std::scoped_lock locked(lock_);
    events_.push_back(std::move(event));
  }

  mutable std::mutex lock_;
  std::condition_variable opened_;
  bool open_ = false;
  int finishes_ = 0;
  Events events_;
  std::vector<fs::path> played_;
};

// What the walks' `heard` were called with, in the order they were called.
class HeardLog {
 public:
  Speaker::Heard entry() {
    return [this](SoundFailures failures) {
      const std::scoped_lock locked(lock_);
      heard_.push_back(failures.at(0).detail);
    };
  }
  [[nodiscard]] Events heard() const {
    const std::scoped_lock locked(lock_);
    return heard_;
  }

 private:
  mutable std::mutex lock_;
  Events heard_;
};

// speak() returns while the walk plays; the walks handed over meanwhile follow it one
// after another, each whole, each heard with its own failures; the device rests only
// once nothing more is to be spoken.
TEST(Speaker, WalksFollowOneAnotherWholeInOrderAndTheDeviceRestsAfterTheLast) {
  GatedSound sound;
  HeardLog log;
  {
    Speaker speaker(sound);
    for (const auto* amount : {u"21.50", u"0", u"1.5"}) {
      speaker.speak(read(amount), fs::path("/clips"), log.entry());
    }
    ASSERT_TRUE(sound.wait_for_events(walk_21_50.size() + 1));
    EXPECT_EQ(log.heard(), Events{}) << "heard before the last clip had been heard";
    sound.open();
    Events expected = walk_21_50;
    for (const auto* part : {"finish", "x0", "xbaht", "finish", "x1", "xbaht", "x5", "x10",
                             "xsatang", "finish", "rest"}) {
      expected.push_back(part);
    }
    ASSERT_TRUE(sound.wait_for_events(expected.size()));
    EXPECT_EQ(sound.events(), expected);
  }
  EXPECT_EQ(log.heard(), (Events{"walk 1", "walk 2", "walk 3"}));
}

// The walk is the list and the clip folders as they were when it was handed over,
// however long it waits for the walk before it.
TEST(Speaker, AWalkIsTheListAsItWasWhenHandedOver) {
  TempFolder root;
  const ClipFolders folders(root.path() / "shipped", root.path() / "own");
  fs::create_directories(folders.own);
  GatedSound sound;
  {
    Speaker speaker(sound);
    speaker.speak(read(u"0"), folders, {});
    ASSERT_TRUE(sound.wait_for_events(3)) << "the first walk did not begin";
    SpokenWords words = read(u"21.50");
    speaker.speak(words, folders, {});
    words = read(u"0");
    std::ofstream(folders.own / "x10.wav") << "own";
    sound.open();
    // Both walks and their finishes: a speaker destroyed drops what it has not begun.
    ASSERT_TRUE(sound.wait_for_events(2 + 1 + walk_21_50.size() + 1));
  }
  std::vector<fs::path> expected = {folders.shipped / "x0.wav", folders.shipped / "xbaht.wav"};
  for (const auto& name : walk_21_50) expected.push_back(folders.shipped / (name + ".wav"));
  EXPECT_EQ(sound.played(), expected);
}

// Whether this process has `file` open.
bool is_open(const fs::path& file) {
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code gone;  // the descriptor of the iteration itself, or one just closed
    if (fs::read_symlink(entry.path(), gone) == file) return true;
  }
  return false;
}

// Waits up to `hang` for the process to close `file`; false when it does not.
bool wait_until_closed(const fs::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + hang;
  while (is_open(file)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// With SDL's disk driver the device's file is open exactly while the device is.
// After each walk the device closes, with no more than 200 ms of silence after the
// last clip, and nothing is written until the next walk opens it again; the device
// then starts with that walk's first clip, within 50 ms of its start. Those times
// are counted in the device's own samples, which a busy machine cannot stretch.
TEST_F(DiskDriver, ASpeakersDeviceStopsAfterEachWalkAndStartsAtOnceForTheNext) {
  SdlSound sound;
  Speaker speaker(sound);
  struct Case {
    std::u16string_view amount;
    Walk walk;
  };
  const Case cases[] = {{u"21.50", walk_21_50}, {u"1.5", {"x1", "xbaht", "x5", "x10", "xsatang"}}};
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k);
    const fs::path file = temp.path() / ("walk" + std::to_string(k) + ".raw");
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", file.c_str(), 1), 0);
    std::promise<SoundFailures> heard;
    speaker.speak(as_recorded(read(cases[k].amount), clips),
                  [&](SoundFailures failures) { heard.set_value(std::move(failures)); });
    auto failures = heard.get_future();
    ASSERT_EQ(failures.wait_for(hang), std::future_status::ready);
    EXPECT_EQ(failures.get(), SoundFailures{});
    ASSERT_TRUE(wait_until_closed(file)) << "the device still runs";

    const Samples captured = read_capture(file);
    const std::vector<std::size_t> starts = find_walk(captured, cases[k].walk);
    ASSERT_EQ(starts.size(), cases[k].walk.size()) << captured.size() << " samples captured";
    EXPECT_LE(starts.front(), samples_in(50)) << "silence before the first clip";
    EXPECT_LE(captured.size() - (starts.back() + clip_frames), samples_in(200))
        << "silence after the last clip";
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(read_capture(file).size(), captured.size()) << "written after the walk";
    EXPECT_FALSE(is_open(file));
  }
}

// stop() ends the walk under way where it is and drops the walk waiting behind it,
// each heard at once; the walk handed over afterwards is heard whole. Counted in the
// device's own samples.
TEST_F(DiskDriver, AStopEndsTheWalkUnderWayAndTheOneBehindItButNotTheNext) {
  SdlSound sound;
  Speaker speaker(sound);
  const Walk long_walk = walk_of(read(u"999999999999999.99"));
  std::promise<SoundFailures> first_heard;
  std::promise<SoundFailures> second_heard;
  speaker.speak(as_recorded(read(u"999999999999999.99"), clips),
                [&](SoundFailures failures) { first_heard.set_value(std::move(failures)); });
  speaker.speak(as_recorded(read(u"999999999999999.99"), clips),
                [&](SoundFailures failures) { second_heard.set_value(std::move(failures)); });
  ASSERT_TRUE(wait_until_written(capture, hang));
  speaker.stop();
  auto first = first_heard.get_future();
  auto second = second_heard.get_future();
  ASSERT_EQ(first.wait_for(hang), std::future_status::ready);
  ASSERT_EQ(second.wait_for(hang), std::future_status::ready);
  EXPECT_EQ(first.get(), SoundFailures{});
  EXPECT_EQ(second.get(), SoundFailures{});
  ASSERT_TRUE(wait_until_closed(capture)) << "the device still runs";
  // Cut after its first clips; the walk behind it never played.
  const Samples cut = read_capture(capture);
  EXPECT_GT(find_walk(cut, long_walk).size(), 0U);
  EXPECT_LT(cut.size(), long_walk.size() / 2 * clip_frames);

  std::promise<SoundFailures> next_heard;
  speaker.speak(as_recorded(read(u"21.50"), clips),
                [&](SoundFailures failures) { next_heard.set_value(std::move(failures)); });
  auto next = next_heard.get_future();
  ASSERT_EQ(next.wait_for(hang), std::future_status::ready);
  EXPECT_EQ(next.get(), SoundFailures{});
  ASSERT_TRUE(wait_until_closed(capture)) << "the device still runs";
  EXPECT_EQ(find_walk(read_capture(capture), walk_21_50).size(), walk_21_50.size());
}

// A Speaker destroyed while it speaks ends its walk at once; a later one speaks.
TEST_F(DiskDriver, DestroyingASpeakerEndsItsWalk) {
  SdlSound sound;
  std::optional<Speaker> speaker(std::in_place, sound);
  speaker->speak(as_recorded(read(u"999999999999999.99"), clips), {});
  ASSERT_TRUE(wait_until_written(capture, hang));
  speaker.reset();
  sound.rest();
  const Samples cut = read_capture(capture);
  EXPECT_LT(cut.size(), walk_of(read(u"999999999999999.99")).size() / 2 * clip_frames);

  std::promise<SoundFailures> heard;
  speaker.emplace(sound);
  speaker->speak(as_recorded(read(u"21.50"), clips),
                 [&](SoundFailures failures) { heard.set_value(std::move(failures)); });
  auto failures = heard.get_future();
  ASSERT_EQ(failures.wait_for(hang), std::future_status::ready);
  EXPECT_EQ(failures.get(), SoundFailures{});
  speaker.reset();
  sound.rest();
  EXPECT_EQ(find_walk(read_capture(capture), walk_21_50).size(), walk_21_50.size());
}

}  // namespace
}  // namespace baht::test
