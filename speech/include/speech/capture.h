#pragma once

// Recording from the computer's default capture device (the microphone) in the clips'
// own format. The recording is made through SDL2 in the sound module, which is loaded
// only when the user first records or asks whether a microphone can be opened.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "speech/sound_failure.h"

namespace baht {

class Capture {
 public:
  // Loads the sound module, starts SDL's audio and opens the default capture device
  // for the clips' format, SDL converting from whatever the device records, and starts
  // recording at once. Null when there is no device, it cannot be opened (no
  // permission, in use) or the module cannot be loaded; `failure` then says why
  // (no_microphone or no_module).
  [[nodiscard]] static std::unique_ptr<Capture> open(SoundFailure& failure);

  // Stops recording and releases the device and SDL's audio.
  virtual ~Capture() = default;

  // Appends every sample recorded since the last call to `samples`.
  virtual void fetch(std::vector<std::int16_t>& samples) = 0;
};

// Whether Capture::open would open a microphone now, asked without recording: the
// device is opened paused and closed again, so that no sample is taken. Empty when it
// can be opened; else why not, as Capture::open says it. Takes as long as opening and
// closing the device (tens of milliseconds).
[[nodiscard]] std::optional<SoundFailure> check_microphone();

}  // namespace baht
