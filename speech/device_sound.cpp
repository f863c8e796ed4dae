#include "speech/device_sound.h"

#include <dlfcn.h>

#include <iostream>
#include <system_error>

#include "sound_module.h"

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
    std::error_code unknown;
    const auto module = sound_module(std::filesystem::read_symlink("/proc/self/exe", unknown));
    // Never unloaded: the sound it makes lives until the program ends.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto make =
        handle == nullptr
            ? nullptr
            : reinterpret_cast<sound_module_entry*>(::dlsym(handle, sound_module_entry_name));
    if (make != nullptr) {
      loaded_.reset(make(warnings_));
    } else {
      load_failure_ = "cannot load " + module.string() + ": " + ::dlerror();
    }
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
