#include "sound_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "regular_file.h"
#include "speech/device_sound.h"

namespace baht {
namespace {

struct LoadedModule {
  void* handle = nullptr;
  std::string failure;  // why it was not loaded
};

LoadedModule load_module() {
  // dlopen resolves a relative path against the current folder, which may be anyone's:
  // without the program's own absolute path there is no module to load.
  std::error_code unknown;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (unknown || !executable.is_absolute()) {
    return {nullptr, "the program cannot tell where it runs from (/proc/self/exe: " +
                         (unknown ? unknown.message() : executable.string()) +
                         "), so it cannot find its sound module"};
  }
  const std::filesystem::path module = sound_module(executable);
  // dlopen would wait for ever on a FIFO, and read a device without end.
  if (const RegularFile file = open_regular_file(module); !file.failure.empty()) {
    return {nullptr, "cannot load " + module.string() + ": " + file.failure};
  }
  void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return {nullptr, "cannot load " + module.string() + ": " + ::dlerror()};
  return {handle, {}};
}

}  // namespace

void* sound_module_entry_point(const char* entry, SoundFailure& failure) {
  // Loaded once for the whole program, by whichever of playing and recording comes first.
  static const LoadedModule module = load_module();
  if (module.handle == nullptr) {
    failure = {SoundCause::no_module, module.failure};
    return nullptr;
  }
  void* found = ::dlsym(module.handle, entry);
  if (found == nullptr) {
    failure = {SoundCause::no_module, std::string("cannot find ") + entry + ": " + ::dlerror()};
  }
  return found;
}

}  // namespace baht
