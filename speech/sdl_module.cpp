// The sound module: SdlSound, behind the one entry DeviceSound looks up.

#include <type_traits>

#include "sound_module.h"
#include "speech/sdl_sound.h"

extern "C" [[gnu::visibility("default")]] baht::Sound* baht_make_sdl_sound(std::ostream& warnings) {
  return new baht::SdlSound(warnings);
}

// The entry has the type the loader expects.
static_assert(std::is_same_v<decltype(baht_make_sdl_sound), baht::sound_module_entry>);
