#pragma once

// The sound operation of the programs: SdlSound, on the computer's audio device,
// loaded from its own module on the first play(). SDL2 and the libraries it pulls in
// take milliseconds to load, which a program that never speaks should not pay.

#include <filesystem>
#include <memory>
#include <optional>

#include "speech/sound.h"

namespace baht {

class DeviceSound final : public Sound {
 public:
  // Loads nothing yet.
  DeviceSound();
  ~DeviceSound() override;
  DeviceSound(const DeviceSound&) = delete;
  DeviceSound& operator=(const DeviceSound&) = delete;

  // Loads the module on first use, then plays as SdlSound does. When the module
  // cannot be loaded, or makes no sound operation, nothing plays, and each walk's
  // finish() says so once (no_module, naming the module and the reason).
  void play(const ClipStep& step) override;
  [[nodiscard]] SoundFailures finish() override;
  void rest() override;

 private:
  // Once the module has been looked for, one of the two is set.
  std::unique_ptr<Sound> loaded_;
  std::optional<SoundFailure> load_failure_;  // why the module could not be used
  bool played_ = false;                       // play() was called in this walk
};

// Where the module is: <folder of the executable>/<relative> (the build tree mirrors
// the installed layout, so both find it the same way).
[[nodiscard]] std::filesystem::path sound_module(const std::filesystem::path& executable);

}  // namespace baht
