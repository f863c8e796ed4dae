#include "speech/device_sound.h"

#include <string>
#include <utility>

#include "sound_module.h"
#include "speech/interrupt.h"

namespace baht {

DeviceSound::DeviceSound() = default;

DeviceSound::~DeviceSound() = default;

std::filesystem::path sound_module(const std::filesystem::path& executable) {
  return (executable.parent_path() / BAHT_SOUND_MODULE).lexically_normal();
}

void DeviceSound::play(const ClipStep& step) {
  played_ = true;
  if (!loaded_ && !load_failure_) {
    SoundFailure failure;
    auto* make = module_entry<sound_module_entry>(sound_module_entry_name, failure);
    if (make != nullptr) loaded_.reset(make(speech_interruption()));
    if (make != nullptr && !loaded_) {
      failure = {SoundCause::no_module, "the sound module's " +
                                            std::string(sound_module_entry_name) +
                                            " made no sound operation"};
    }
    if (!loaded_) load_failure_ = failure;
  }
  if (loaded_) loaded_->play(step);
}

SoundFailures DeviceSound::finish() {
  const bool played = std::exchange(played_, false);
  if (loaded_) return loaded_->finish();
  if (!played) return {};
  return {*load_failure_};
}

void DeviceSound::rest() {
  if (loaded_) loaded_->rest();
}

}  // namespace baht
