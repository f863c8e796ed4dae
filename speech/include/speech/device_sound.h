#pragma once

// The sound operation of the programs: SdlSound, on the computer's audio device,
// loaded from its own module on the first play(). SDL2 and the libraries it pulls in
// take milliseconds to load, which a program that never speaks should not pay.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "speech/sound.h"

namespace baht {

class DeviceSound final : public Sound {
 public:
  // Loads nothing yet. Warnings go to standard error.
  DeviceSound();
  // The same, with warnings going to `warnings`, which must outlive this object.
  explicit DeviceSound(std::ostream& warnings);
  ~DeviceSound() override;
  DeviceSound(const DeviceSound&) = delete;
  DeviceSound& operator=(const DeviceSound&) = delete;

  // Loads the module on first use, then plays as SdlSound does. When the module
  // cannot be loaded nothing plays, and each walk gives one warning naming the module
  // and the reason.
  void play(const std::filesystem::path& clip) override;
  void finish() override;

 private:
  std::ostream& warnings_;
  std::unique_ptr<Sound> loaded_;
  bool tried_ = false;        // the module was looked for
  std::string load_failure_;  // why it could not be loaded
  bool warned_ = false;       // in this walk
};

// Where the module is: <folder of the executable>/<relative> (the build tree mirrors
// the installed layout, so both find it the same way).
[[nodiscard]] std::filesystem::path sound_module(const std::filesystem::path& executable);

}  // namespace baht
