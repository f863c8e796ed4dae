// The sound module: SdlSound, the SDL capture and the check of a clip as SDL decodes
// it, behind the entries that DeviceSound, Capture::open and clip_problem look up.

#include <type_traits>

#include "sdl_clip_problem.h"
#include "sound_module.h"
#include "speech/sdl_capture.h"
#include "speech/sdl_sound.h"

extern "C" [[gnu::visibility("default")]] baht::Sound* baht_make_sdl_sound(
    std::ostream& warnings, const std::atomic<bool>& interrupted) {
  return new baht::SdlSound(warnings, interrupted);
}

extern "C" [[gnu::visibility("default")]] baht::Capture* baht_open_sdl_capture(
    std::string& failure) {
  return baht::open_sdl_capture(failure).release();
}

extern "C" [[gnu::visibility("default")]] void baht_clip_problem(const std::filesystem::path& clip,
                                                                 std::string& problem) {
  problem = baht::sdl_clip_problem(clip);
}

// The entries have the types the loader expects.
static_assert(std::is_same_v<decltype(baht_make_sdl_sound), baht::sound_module_entry>);
static_assert(std::is_same_v<decltype(baht_open_sdl_capture), baht::capture_module_entry>);
static_assert(std::is_same_v<decltype(baht_clip_problem), baht::clip_problem_entry>);
