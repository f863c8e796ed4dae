// A library that stands in for the sound module, where a program must never load its
// module from, or where the module belongs: loading it runs its constructor, which
// leaves a mark, the file $BAHT_MODULE_MARK; its entry makes no sound operation.

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace baht {
class Sound;
}

[[gnu::constructor]] static void leave_a_mark() {
  if (const char* mark = std::getenv("BAHT_MODULE_MARK")) {
    if (std::FILE* file = std::fopen(mark, "w")) std::fclose(file);
  }
}

extern "C" [[gnu::visibility("default")]] baht::Sound* baht_make_sdl_sound(
    const std::atomic<bool>& /*interrupted*/) {
  return nullptr;
}
