#pragma once

// A fixture for the tests that play through SdlSound: twenty short clips that can be
// told apart, and SDL's disk driver writing what is played to a capture file.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "baht/spoken_words.h"
#include "speech/clip_folder.h"
#include "speech/clip_format.h"
#include "speech_sdl/sdl_sound.h"
#include "test_files.h"
#include "walks.h"

namespace baht::test {

using Samples = std::vector<std::int16_t>;

// The device plays the clips' own format, which SDL's disk driver grants as asked.
inline constexpr int rate = clip_rate;
inline constexpr std::size_t clip_frames = rate / 25;  // 40 ms: short, the driver paces
inline constexpr std::size_t max_gap = rate / 100;     // 10 ms

// Clip k of the table rises in small steps from (k + 1) * 1000: no sample is silent
// and no two clips share a sample value, so each clip can be told apart in a capture.
[[nodiscard]] Samples test_clip(std::size_t k);

// The spoken-word list of `typed`.
[[nodiscard]] SpokenWords read(std::u16string_view typed);

// The walk of `words` with every clip at its own pitch and no pause, so that each is
// found in the capture sample for sample: the device's own behaviour, which the
// phrase's drift and pause would hide.
[[nodiscard]] baht::Walk as_recorded(const SpokenWords& words, const ClipFolders& folders);
// That walk played through `sound`.
[[nodiscard]] SoundFailures play_as_recorded(const SpokenWords& words, const ClipFolders& folders,
                                             Sound& sound);

// The lines of `text`, without their ends.
[[nodiscard]] std::vector<std::string> lines(const std::string& text);

// The twenty clips of the table written to a folder, and SDL sent to the disk
// driver, which keeps time with the sound and writes it to a capture file.
class DiskDriver : public ::testing::Test {
 protected:
  void SetUp() override;

  // Writes all twenty clips afresh.
  void write_clips();

  [[nodiscard]] std::filesystem::path clip_path(const std::string& name) const {
    return clips / (name + ".wav");
  }

  // Where each clip of `walk` starts in `captured`, each found whole after the one
  // before it; shorter than `walk` when one is not found.
  [[nodiscard]] std::vector<std::size_t> find_walk(const Samples& captured, const Walk& walk) const;

  // Rests `sound`, which closes its device, then checks that the capture holds the walks' clips whole and in
  // order, with only silence around them, and no gap over 10 ms between two clips
  // of one walk. The disk driver writes through a stdio buffer, so its file is whole
  // only once the device is closed; closing drops whatever the device had not yet
  // taken, so a walk that returned early still shows.
  void expect_captured(SdlSound& sound, const std::vector<Walk>& walks);

  TempFolder temp;
  std::filesystem::path clips = temp.path() / "clips";
  std::filesystem::path capture = temp.path() / "capture.raw";
  std::map<std::string, Samples> by_name;
};

}  // namespace baht::test
