// The sound module: SdlSound, the SDL capture, the check of a microphone and the check
// of a clip as SDL decodes it, behind the entries that DeviceSound, Capture::open,
// check_microphone and clip_problem look up.

#include <type_traits>

#include "sound_module.h"
#include "speech_sdl/sdl_capture.h"
#include "speech_sdl/sdl_sound.h"
#include "wav_clip.h"

extern "C" [[gnu::visibility("default")]] baht::Sound* baht_make_sdl_sound(
    const std::atomic<bool>& interrupted) {
  return new baht::SdlSound(interrupted);
}

extern "C" [[gnu::visibility("default")]] baht::Capture* baht_open_sdl_capture(
    baht::SoundFailure& failure) {
  return baht::open_sdl_capture(failure).release();
}

extern "C" [[gnu::visibility("default")]] void baht_check_sdl_microphone(
    std::optional<baht::SoundFailure>& failure) {
  failure = baht::check_sdl_microphone();
}

extern "C" [[gnu::visibility("default")]] void baht_clip_problem(const std::filesystem::path& clip,
                                                                 std::string& problem) {
  problem = baht::sdl_clip_problem(clip);
}

// The entries have the types the loader expects.
static_assert(std::is_same_v<decltype(baht_make_sdl_sound), baht::sound_module_entry>);
static_assert(std::is_same_v<decltype(baht_open_sdl_capture), baht::capture_module_entry>);
static_assert(std::is_same_v<decltype(baht_check_sdl_microphone), baht::microphone_module_entry>);
static_assert(std::is_same_v<decltype(baht_clip_problem), baht::clip_problem_entry>);
