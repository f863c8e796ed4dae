#include "speech/device_sound.h"

#include <iostream>

#include "sound_module.h"
#include "speech/interrupt.h"

namespace baht {

DeviceSound::DeviceSound() : DeviceSound(std::cerr) {}

DeviceSound::DeviceSound(std::ostream& warnings) : warnings_(warnings) {}

DeviceSound::~DeviceSound() = default;

std::filesystem::path sound_module(const std::filesystem::path& executable) {
  return (executable.parent_path() / BAHT_SOUND_MODULE).lexically_normal();
}

void DeviceSound::play(const std::filesystem::path& clip) {
  if (!tried_) {
    tried_ = true;
    auto* make = reinterpret_cast<sound_module_entry*>(
        sound_module_entry_point(sound_module_entry_name, load_failure_));
    if (make != nullptr) loaded_.reset(make(warnings_, speech_interruption()));
  }
  if (loaded_) {
    loaded_->play(clip);
  } else if (!warned_) {
    warnings_ << "No sound: " << load_failure_ << '\n';
    warned_ = true;
  }
}

void DeviceSound::finish() {
  warned_ = false;
  if (loaded_) loaded_->finish();
}

}  // namespace baht
