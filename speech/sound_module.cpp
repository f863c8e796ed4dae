#include "sound_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "speech/device_sound.h"

namespace baht {

void* sound_module_entry_point(const char* entry, std::string& failure) {
  // Loaded once for the whole program, by whichever of playing and recording comes first.
  static std::string load_failure;
  static void* const handle = [] {
    std::error_code unknown;
    const auto module = sound_module(std::filesystem::read_symlink("/proc/self/exe", unknown));
    void* loaded = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (loaded == nullptr) load_failure = "cannot load " + module.string() + ": " + ::dlerror();
    return loaded;
  }();
  if (handle == nullptr) {
    failure = load_failure;
    return nullptr;
  }
  void* found = ::dlsym(handle, entry);
  if (found == nullptr) failure = std::string("cannot find ") + entry + ": " + ::dlerror();
  return found;
}

}  // namespace baht
