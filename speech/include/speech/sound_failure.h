#pragma once

// Why something meant to be heard was not heard whole, or a recording could not
// start: a cause that a window turns into one short sentence in its own language, and
// a detail (the driver's or the loader's own text) for standard error.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace baht {

enum class SoundCause {
  no_module,      // the sound module could not be found or loaded: nothing is heard
  no_device,      // no sound device could be opened: nothing is heard
  device_failed,  // the device was lost or stopped playing during the walk
  clip_skipped,   // one clip could not be played; the others were
  no_microphone,  // no microphone could be opened, or it may not be used
};

struct SoundFailure {
  SoundFailure() = default;
  SoundFailure(SoundCause cause_of, std::string detail_of, std::filesystem::path clip_of = {})
      : cause(cause_of), detail(std::move(detail_of)), clip(std::move(clip_of)) {}

  SoundCause cause = SoundCause::no_device;
  std::string detail;          // never empty: the reason, in the words of whoever failed
  std::filesystem::path clip;  // the clip skipped (clip_skipped), so that it can be named

  friend bool operator==(const SoundFailure&, const SoundFailure&) = default;
};

// What kept one walk from being heard whole, in the order it happened; empty when it
// was heard whole.
using SoundFailures = std::vector<SoundFailure>;

// How standard error starts the line of each cause, by its value; the detail follows.
inline constexpr std::array<std::string_view, 5> sound_cause_lines{
    "No sound: ",
    "No sound: ",
    "The sound was cut short: ",
    "Skipped clip ",
    "No microphone could be opened: ",
};

// The line for standard error, without its end: "Skipped clip /x/x5.wav: it is not a
// regular file but a FIFO".
[[nodiscard]] std::string describe(const SoundFailure& failure);

}  // namespace baht
