#pragma once

// Recording from the computer's default capture device (the microphone) in the clips'
// own format. The recording is made through SDL2 in the sound module, which is loaded
// only when the user first records.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace baht {

class Capture {
 public:
  // Loads the sound module, starts SDL's audio and opens the default capture device
  // for mono 16-bit samples at the clips' rate, SDL converting from whatever the
  // device records, and starts recording at once. Null when there is no device, it
  // cannot be opened (no permission, in use) or the module cannot be loaded;
  // `failure` then says so in one sentence.
  [[nodiscard]] static std::unique_ptr<Capture> open(std::string& failure);

  // Stops recording and releases the device and SDL's audio.
  virtual ~Capture() = default;

  // Appends every sample recorded since the last call to `samples`.
  virtual void fetch(std::vector<std::int16_t>& samples) = 0;
};

}  // namespace baht
