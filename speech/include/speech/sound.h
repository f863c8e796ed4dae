#pragma once

// The sound operation the clip player speaks through. The real one plays on the
// audio device; tests and the window's tests put a recording stand-in in its place.

#include <filesystem>

#include "speech/sound_failure.h"

namespace baht {

class Sound {
 public:
  virtual ~Sound() = default;

  // Hands one WAV clip over to be played after every clip handed over before it,
  // never overlapping them. May return before the clip is heard, so that clips
  // follow one another without gaps. A clip that cannot be played is skipped.
  virtual void play(const std::filesystem::path& clip) = 0;

  // Returns only when every clip handed over has been heard to its end, with what
  // kept any of them from being heard since the last finish().
  [[nodiscard]] virtual SoundFailures finish() = 0;

  // Nothing is to be played for a while: the device may stop until the next play(),
  // which starts it again. Called only after finish().
  virtual void rest() {}
};

}  // namespace baht
