#include "disk_driver.h"

#include <stdlib.h>

#include <algorithm>

#include "baht/amount.h"
#include "speech/clips.h"
#include "speech/player.h"

namespace baht::test {
namespace {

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

}  // namespace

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

baht::Walk as_recorded(const SpokenWords& words, const ClipFolders& folders) {
  baht::Walk walk = clip_files(words, folders);
  for (ClipStep& step : walk) step = ClipStep(step.clip);
  return walk;
}

SoundFailures play_as_recorded(const SpokenWords& words, const ClipFolders& folders, Sound& sound) {
  return play_clips(as_recorded(words, folders), sound);
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) found.push_back(line);
  return found;
}

void DiskDriver::SetUp() {
  std::filesystem::create_directory(clips);
  write_clips();
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "disk", 1), 0);
  ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1), 0);
  ASSERT_EQ(unsetenv("SDL_DISKAUDIODELAY"), 0);  // the driver keeps time with the sound
}

void DiskDriver::write_clips() {
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    const std::string name(clip_table[k].name);
    std::error_code ignored;  // a spoilt clip may be anything, and is replaced
    std::filesystem::remove_all(clip_path(name), ignored);
    by_name[name] = test_clip(k);
    write_wav(clip_path(name), {}, little_endian(by_name[name]));
  }
}

std::vector<std::size_t> DiskDriver::find_walk(const Samples& captured, const Walk& walk) const {
  std::vector<Samples> expected;
  for (const auto& name : walk) expected.push_back(by_name.at(name));
  return find_in_order(captured, expected);
}

void DiskDriver::expect_captured(SdlSound& sound, const std::vector<Walk>& walks) {
  sound.rest();
  std::vector<Samples> expected;
  std::vector<bool> starts_walk;
  for (const Walk& walk : walks) {
    for (const auto& name : walk) {
      starts_walk.push_back(&name == &walk.front());
      expected.push_back(by_name.at(name));
    }
  }
  const Samples captured = read_capture(capture);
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

}  // namespace baht::test
