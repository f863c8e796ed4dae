#pragma once

// Recording from the computer's default capture device (the microphone), through
// SDL2, in the clips' own format. SDL stays out of this header.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace baht {

class Capture {
 public:
  // Starts SDL's audio and opens the default capture device for mono 16-bit samples
  // at the clips' rate, SDL converting from whatever the device records, and starts
  // recording at once. Null when there is no device or it cannot be opened (no
  // permission, in use); `failure` then says so in one sentence.
  [[nodiscard]] static std::unique_ptr<Capture> open(std::string& failure);

  // Stops recording and releases the device and SDL's audio.
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  // Appends every sample recorded since the last call to `samples`.
  void fetch(std::vector<std::int16_t>& samples);

 private:
  class Device;
  explicit Capture(std::unique_ptr<Device> device);

  std::unique_ptr<Device> device_;
};

}  // namespace baht
