#pragma once

// What the sound module gives the programs that load it: the SdlSound and the SDL
// capture that the program then owns, each made by one entry, the check of a
// microphone, and the check of a clip as SDL decodes it. The module is built with the
// same compiler and standard library as the programs, and installed with them.

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "speech/capture.h"
#include "speech/sound.h"
#include "speech/sound_failure.h"

namespace baht {

// `interrupted` is the program's own flag (speech/interrupt.h): the module has none.
using sound_module_entry = Sound*(const std::atomic<bool>& interrupted);
inline constexpr const char* sound_module_entry_name = "baht_make_sdl_sound";

using capture_module_entry = Capture*(SoundFailure& failure);
inline constexpr const char* capture_module_entry_name = "baht_open_sdl_capture";

using microphone_module_entry = void(std::optional<SoundFailure>& failure);
inline constexpr const char* microphone_module_entry_name = "baht_check_sdl_microphone";

using clip_problem_entry = void(const std::filesystem::path& clip, std::string& problem);
inline constexpr const char* clip_problem_entry_name = "baht_clip_problem";

// The address of `entry` in the module, which is loaded on the first call and never
// unloaded (what it makes lives until the program ends). It is loaded only from its
// place beside the running program (sound_module()), and only when that is a regular
// file: when the program cannot tell where it runs from, it loads nothing rather than
// a module found by a relative path. Null when the module or the entry cannot be
// found; `failure` then names the module and the reason, as a no_module cause.
[[nodiscard]] void* sound_module_entry_point(const char* entry, SoundFailure& failure);

template <class Entry>
[[nodiscard]] Entry* module_entry(const char* name, SoundFailure& failure) {
  return reinterpret_cast<Entry*>(sound_module_entry_point(name, failure));
}

}  // namespace baht
