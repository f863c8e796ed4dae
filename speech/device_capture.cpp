#include <string>

#include "sound_module.h"
#include "speech/capture.h"

namespace baht {

std::unique_ptr<Capture> Capture::open(std::string& failure) {
  std::string no_module;
  auto* open = reinterpret_cast<capture_module_entry*>(
      sound_module_entry_point(capture_module_entry_name, no_module));
  if (open == nullptr) {
    failure = "No microphone could be opened (" + no_module + ").";
    return nullptr;
  }
  return std::unique_ptr<Capture>(open(failure));
}

}  // namespace baht
