#pragma once

// The sound operation the clip player speaks through. The real one plays on the
// audio device; tests and the window's tests put a recording stand-in in its place.

#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "speech/sound_failure.h"

namespace baht {

// One step of a walk: a clip, played at a pitch raised or lowered by resampling
// (which makes it as much shorter or longer), and the silence that follows it.
struct ClipStep {
  // Implicit, so that a clip on its own is a step at its own pitch.
  ClipStep(std::filesystem::path clip_file, double pitch_ratio = 1,
           std::chrono::milliseconds pause_after = {})
      : clip(std::move(clip_file)), pitch(pitch_ratio), pause(pause_after) {}

  std::filesystem::path clip;
  double pitch = 1;                    // above 1 higher and shorter, below 1 lower
  std::chrono::milliseconds pause{0};  // silence after the clip

  friend bool operator==(const ClipStep&, const ClipStep&) = default;
};

// A walk: the steps of one reading, in order.
using Walk = std::vector<ClipStep>;

class Sound {
 public:
  virtual ~Sound() = default;

  // Hands one WAV clip over to be played after every clip handed over before it,
  // never overlapping them, at the step's pitch, followed by its pause. May return
  // before the clip is heard, so that clips follow one another without gaps. A clip
  // that cannot be played is skipped, and so is its pause.
  virtual void play(const ClipStep& step) = 0;

  // Returns only when every clip handed over has been heard to its end, with what
  // kept any of them from being heard since the last finish().
  [[nodiscard]] virtual SoundFailures finish() = 0;

  // Nothing is to be played for a while: the device may stop until the next play(),
  // which starts it again. Called only after finish().
  virtual void rest() {}
};

}  // namespace baht
