#include "sound_module.h"
#include "speech/capture.h"

namespace baht {

std::unique_ptr<Capture> Capture::open(SoundFailure& failure) {
  auto* open = module_entry<capture_module_entry>(capture_module_entry_name, failure);
  if (open == nullptr) return nullptr;
  return std::unique_ptr<Capture>(open(failure));
}

std::optional<SoundFailure> check_microphone() {
  SoundFailure no_module;
  auto* check = module_entry<microphone_module_entry>(microphone_module_entry_name, no_module);
  if (check == nullptr) return no_module;
  std::optional<SoundFailure> failure;
  check(failure);
  return failure;
}

}  // namespace baht
