// The sound module: SdlSound and the SDL capture, behind the entries DeviceSound and
// Capture::open look up.

#include <type_traits>

#include "sound_module.h"
#include "speech/sdl_capture.h"
#include "speech/sdl_sound.h"

extern "C" [[gnu::visibility("default")]] baht::Sound* baht_make_sdl_sound(std::ostream& warnings) {
  return new baht::SdlSound(warnings);
}

extern "C" [[gnu::visibility("default")]] baht::Capture* baht_open_sdl_capture(
    std::string& failure) {
  return baht::open_sdl_capture(failure).release();
}

// The entries have the types the loader expects.
static_assert(std::is_same_v<decltype(baht_make_sdl_sound), baht::sound_module_entry>);
static_assert(std::is_same_v<decltype(baht_open_sdl_capture), baht::capture_module_entry>);
