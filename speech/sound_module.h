#pragma once

// What the sound module gives the programs that load it: the SdlSound and the SDL
// capture that the program then owns, each made by one entry, and the check of a
// clip as SDL decodes it. The module is built with the same compiler and standard
// library as the programs, and installed with them.

#include <atomic>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "speech/capture.h"
#include "speech/sound.h"

namespace baht {

// `interrupted` is the program's own flag (speech/interrupt.h): the module has none.
using sound_module_entry = Sound*(std::ostream& warnings, const std::atomic<bool>& interrupted);
inline constexpr const char* sound_module_entry_name = "baht_make_sdl_sound";

using capture_module_entry = Capture*(std::string& failure);
inline constexpr const char* capture_module_entry_name = "baht_open_sdl_capture";

using clip_problem_entry = void(const std::filesystem::path& clip, std::string& problem);
inline constexpr const char* clip_problem_entry_name = "baht_clip_problem";

// The address of `entry` in the module, which is loaded on the first call and never
// unloaded (what it makes lives until the program ends). Null when the module or the
// entry cannot be found; `failure` then names the module and the reason.
[[nodiscard]] void* sound_module_entry_point(const char* entry, std::string& failure);

}  // namespace baht
